// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <vector>

class QLineEdit;
class QListView;
class QPlainTextEdit;
class QStringListModel;

namespace velundo {

// What sets the two bilingual screens apart.
struct WordDictionaryKind {
    QString caption;   // window and frame caption
    QString prompt;    // the label over the input box
    QString help;      // the entry box's first text, CR LF line breaks
    WordFinder find;
};

// 英汉词典 and 汉英词典: every change of the search box lists the words found;
// choosing a listed word shows its line in the entry box. An input that is
// empty or one space leaves the list as it is.
class WordDictionaryScreen : public SubScreen {
    Q_OBJECT
public:
    WordDictionaryScreen(QWidget* owner, WordDictionaryKind kind);
    ~WordDictionaryScreen() override;

protected:
    void activate() override;

private:
    void search(const QString& typed);
    void showEntry(int row);

    WordDictionaryKind kind_;
    WordList words_;
    std::vector<int> listedLines_;   // the word list line of each listed word
    QLineEdit* searchBox_;
    QListView* listedWordsView_;
    QStringListModel* listedWords_;   // the rows of listedWordsView_
    QPlainTextEdit* entryBox_;
};

}  // namespace velundo
