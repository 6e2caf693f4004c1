// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick: a Qt program showing one empty window
// of the main window's size.
#include "shell/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(velundo::Px(velundo::kScreenWidthTwips), velundo::Px(velundo::kScreenHeightTwips));
    window.show();
    return app.exec();
}
