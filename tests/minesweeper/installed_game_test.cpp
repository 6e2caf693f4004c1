// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/x11_game_access.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velundo::minesweeper;

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(InstalledGamePath, LooksInTheWineSystemFolders) {
    QTemporaryDir home;
    QTemporaryDir prefix;
    ASSERT_TRUE(home.isValid() && prefix.isValid());
    const std::string homePath = home.path().toStdString();
    const std::string prefixPath = prefix.path().toStdString();

    EXPECT_EQ(InstalledGamePath(nullptr, homePath.c_str()), "");
    EXPECT_EQ(InstalledGamePath(nullptr, nullptr), "");

    // Without WINEPREFIX: ~/.wine.
    Touch(home.filePath(".wine/drive_c/windows/system32/winmine.exe"));
    EXPECT_EQ(InstalledGamePath(nullptr, homePath.c_str()),
              homePath + "/.wine/drive_c/windows/system32/winmine.exe");
    EXPECT_EQ(InstalledGamePath("", homePath.c_str()),
              homePath + "/.wine/drive_c/windows/system32/winmine.exe");

    // WINEPREFIX wins over ~/.wine; a 64-bit prefix may keep it in syswow64.
    EXPECT_EQ(InstalledGamePath(prefixPath.c_str(), homePath.c_str()), "");
    Touch(prefix.filePath("drive_c/windows/syswow64/winmine.exe"));
    EXPECT_EQ(InstalledGamePath(prefixPath.c_str(), homePath.c_str()),
              prefixPath + "/drive_c/windows/syswow64/winmine.exe");

    // A folder of that name is no game.
    QDir().mkpath(prefix.filePath("drive_c/windows/system32/winmine.exe"));
    EXPECT_EQ(InstalledGamePath(prefixPath.c_str(), homePath.c_str()),
              prefixPath + "/drive_c/windows/syswow64/winmine.exe");
}
