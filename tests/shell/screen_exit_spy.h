// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"

#include <QList>
#include <QSignalSpy>

namespace velundo::test {

// Records how a screen reported going away, in order.
class ScreenExitSpy : public QSignalSpy {
public:
    explicit ScreenExitSpy(const SubScreen* screen) : QSignalSpy(screen, &SubScreen::exited) {}

    QList<ScreenExit> reported() const {
        QList<ScreenExit> exits;
        for (const QList<QVariant>& arguments : *this)
            exits << arguments.at(0).value<ScreenExit>();
        return exits;
    }
};

inline const QList<ScreenExit> kReturnedOnce{ScreenExit::Returned};

}  // namespace velundo::test
