// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs velundo-cli with `args`; "{dir}" in an argument stands for `folder`.
Answer RunCli(QStringList args, const QString& folder) {
    for (QString& arg : args)
        arg.replace(QStringLiteral("{dir}"), folder);
    QProcess cli;
    cli.start(QStringLiteral(VELUNDO_CLI), args);
    if (!cli.waitForFinished(120000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

struct CliCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* said;   // a part of the standard output, or of the error output on failure
};

TEST(CliAnswers, SayWhatIsWrongAndFail) {
    QTemporaryDir dir;
    QFile small(dir.filePath(QStringLiteral("small.bin")));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(2000, 'x'));
    small.close();

    const CliCase cases[] = {
        {"element by lower-case symbol", {"element", "h"}, 0, "Hydrogen"},
        {"element b is boron", {"element", "b"}, 0, "Boron"},
        {"no element e", {"element", "e"}, 1, "no element"},
        {"no element ,H", {"element", ",H"}, 1, "no element"},
        {"split a folder", {"split", "--count", "2", "{dir}"}, 1, "是文件夹，不是文件"},
        {"split under 100 KB", {"split", "--count", "2", "{dir}/small.bin"}, 1, "100KB"},
        {"id-check of nothing", {"id-check", ""}, 2, "id-check needs"},
        {"500 numbers for women", {"id-generate", "110101", "1990", "01", "01", "女", "500"}, 2, "499"},
        {"499 numbers for women", {"id-generate", "110101", "1990", "01", "01", "女", "499"}, 0, "110101199001019"},
        {"radicals of no stroke count", {"radicals", "x"}, 1, "no radical"},
        {"characters of 99 strokes", {"by-strokes", "99"}, 1, "no character"},
        {"syllables of no initial", {"syllables", "q1"}, 1, "no syllable"},
        {"no character reads xx", {"by-syllable", "xx"}, 1, "no character"},
    };
    for (const CliCase& c : cases) {
        const Answer answer = RunCli(c.args, dir.path());
        EXPECT_EQ(answer.exitCode, c.exitCode) << c.name << "\n" << answer.err.toStdString();
        const QString& said = c.exitCode == 0 ? answer.out : answer.err;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << c.name << ": " << said.toStdString();
        if (c.exitCode != 0) {
            EXPECT_FALSE(answer.err.trimmed().isEmpty()) << c.name;
        }
    }
}

}  // namespace
