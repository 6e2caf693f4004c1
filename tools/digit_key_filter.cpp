// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/digit_key_filter.h"

#include <QKeyEvent>

namespace velundo {

namespace {

bool TypesAnythingButDigits(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty() || (key.modifiers() & Qt::ControlModifier))
        return false;
    for (QChar c : text) {
        if (c.isPrint() && (c < u'0' || c > u'9'))
            return true;
    }
    return false;
}

}  // namespace

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypesAnythingButDigits(*static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace velundo
