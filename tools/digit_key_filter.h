// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace velundo {

// Lets only the digits 0–9 through as typed characters into the boxes it is
// installed on: letters, signs, the decimal point, Backspace and Enter are
// dropped. Keys that type nothing (Delete, the arrows, Tab) and the editing
// shortcuts keep working.
class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velundo
