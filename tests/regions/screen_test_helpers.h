// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/shell/screen_exit_spy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QListView>
#include <QStringList>
#include <QtTest>

namespace velundo::test {

// The control `name` of `screen`; a missing control ends the test run.
template <typename T>
T* Child(const QObject* screen, const char* name) {
    T* child = screen->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("the screen has no control %s", name);
    return child;
}

// Chinese text arrives the way an input method commits it.
inline void Commit(QWidget* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

// Opens the list and clicks the item `text`.
inline bool Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    return true;
}

// Returns to the menu through the return picture, as the user does; false
// when the picture is missing or has the wrong tool tip.
inline bool ReturnThroughImage1(QWidget* screen) {
    auto* back = screen->findChild<QWidget*>(QStringLiteral("Image1"));
    if (!back || back->toolTip() != QStringLiteral("返回"))
        return false;
    QTest::mouseClick(back, Qt::LeftButton);
    return true;
}

// The rows a list shows, top to bottom.
inline QStringList Rows(const QAbstractItemView* list) {
    QStringList rows;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        rows.append(list->model()->index(i, 0).data().toString());
    return rows;
}

}  // namespace velundo::test
