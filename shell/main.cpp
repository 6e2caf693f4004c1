// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/main_window.h"
#include "texts/embedded_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velundo"));
    // The desktop finds our entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELUNDO_APP_ID));
    velundo::InstallEmbeddedTexts();
    velundo::InstallFontSubstitutions();

    velundo::MainWindow window;
    window.show();
    return app.exec();
}
