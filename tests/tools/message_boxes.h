// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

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

}  // namespace velundo::testing_tools
