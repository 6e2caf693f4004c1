// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

namespace velundo {

// A list that reports a click the way a list box does: when the user picks
// a row with the mouse (the selected one included) or moves the selection
// with the keyboard, never when the program fills or empties it. It shows
// the texts it is given as they are, with no item made for each, so that all
// the characters of the table fill as quickly as a screenful. Rows are read,
// not edited.
class ClickList : public QListView {
    Q_OBJECT
public:
    explicit ClickList(QWidget* parent);

    // Replaces the rows with `texts`, in that order.
    void setTexts(const QStringList& texts);
    void clear() { setTexts({}); }

    // The rows, top to bottom.
    QStringList texts() const;

    // The selected row's text, or an empty text.
    QString selectedText() const;

    // Makes the first row that reads `text` the current and selected one and
    // scrolls to it, without reporting a click; false when no row reads it.
    bool selectText(const QString& text);

    // Letters and digits typed while the list has the focus are reported
    // by typed() instead of moving to a row that begins with them, and
    // Backspace by erased().
    void reportTyping(bool on) { reportsTyping_ = on; }

Q_SIGNALS:
    void clicked();
    void typed(const QString& text);
    void erased();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringListModel* rows_;
    bool reportsTyping_ = false;
};

// `syllables` in pinyin order (see PinyinSortKey).
QStringList SortedByPinyin(QStringList syllables);

// `texts` in the order of the user's language (compared as the locale
// compares texts), as a sorted list box shows them.
QStringList SortedAsText(QStringList texts);

}  // namespace velundo
