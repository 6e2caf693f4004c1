// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace velundo {

// A list that reports a click the way a list box does: when the user picks
// an item with the mouse (the selected one included) or moves the selection
// with the keyboard, never when the program fills or empties it.
class ClickList : public QListWidget {
    Q_OBJECT
public:
    explicit ClickList(QWidget* parent);

    // The selected item's text, or an empty text.
    QString selectedText() const;

    // Letters and digits typed while the list has the focus are reported
    // by typed() instead of moving to an item that begins with them, and
    // Backspace by erased().
    void reportTyping(bool on) { reportsTyping_ = on; }

Q_SIGNALS:
    void clicked();
    void typed(const QString& text);
    void erased();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool reportsTyping_ = false;
};

// An item of a list kept in pinyin order (see PinyinSortKey).
class SyllableItem : public QListWidgetItem {
public:
    explicit SyllableItem(const QString& syllable);
    bool operator<(const QListWidgetItem& other) const override;

private:
    QString key_;
};

}  // namespace velundo
