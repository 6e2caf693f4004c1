// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's fair yardstick: a Qt program showing one window of
// the main window's size with one line of Chinese text. Any program that shows
// Chinese pays for this much: the system's font list and a face that has the
// characters.
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("汉字字典和输入法字典"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(velundo::Px(velundo::kScreenWidthTwips), velundo::Px(velundo::kScreenHeightTwips));
    window.show();
    return app.exec();
}
