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

Q_SIGNALS:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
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
