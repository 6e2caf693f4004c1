// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"
#include "tests/shell/screen_exit_spy.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace velundo::testing_tools {

// What a message box showed.
struct SeenMessage {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Runs `action`, answering with OK the message box that it shows.
inline SeenMessage AnswerMessageBox(const std::function<void()>& action) {
    SeenMessage seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            seen = {true, box->icon(), box->windowTitle(), box->text()};
            poll.stop();
            box->accept();
            return;
        }
    });
    poll.start();
    action();
    return seen;
}

// Opens the screen that `create` makes, runs `checks` while it is shown, and
// returns to the menu (also when a check fails).
inline void WithScreen(SubScreen* (*create)(QWidget*), const std::function<void(SubScreen*)>& checks) {
    QWidget owner;
    owner.show();
    std::unique_ptr<SubScreen> screen(create(&owner));
    QVERIFY(screen);
    test::ScreenExitSpy exits(screen.get());
    bool ran = false;
    QTimer::singleShot(0, screen.get(), [&] {
        const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
        QVERIFY(exits.isEmpty());
        checks(screen.get());
        ran = true;
    });
    screen->showModal();
    QVERIFY(ran);
    QCOMPARE(exits.reported(), test::kReturnedOnce);
}

}  // namespace velundo::testing_tools
