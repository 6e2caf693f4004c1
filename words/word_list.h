// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/chinese_headwords.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace velundo {

// The English word list of both bilingual dictionaries: every line of the word
// texts, in stored order, each its own entry ("absent" TAB "a.缺席的" TAB
// "vt.使缺席"). Searches ignore case without keeping a folded copy: the lines
// are views into the texts, which for the program's store are views into the
// embedded data, so a list read from a fixture store must not outlive that
// store.
class WordList {
public:
    WordList() = default;
    // The lines of `texts` in order. Lines end at CR, LF or CR LF, and a text's
    // last line ends with its text, so no line runs into the next text; empty
    // lines hold no word and are left out.
    explicit WordList(std::vector<QString> texts);

    int size() const { return int(lines_.size()); }

    // Line `index` as stored, without its line break.
    QStringView line(int index) const;
    // Its word: the text before the first TAB (the whole line when it has none).
    QStringView word(int index) const { return line(index).left(lines_[size_t(index)].wordLength); }
    // The word in lower case, as the Chinese search lists it.
    QString foldedWord(int index) const { return word(index).toString().toLower(); }

    // The texts the lines stand in, as stored.
    int textCount() const { return int(texts_.size()); }
    QStringView text(int number) const { return texts_[size_t(number)]; }
    // The line that holds `position` of text `number` (or the line break after
    // it); -1 before its first line.
    int lineAt(int number, qsizetype position) const;
    // Where line `index` stands: its text and its first position there.
    int textOf(int index) const { return lines_[size_t(index)].text; }
    qsizetype startOf(int index) const { return lines_[size_t(index)].start; }

    // The first line, in stored order, whose word is `word` ignoring case.
    std::optional<int> lineOfWord(QStringView word) const;

    // The Chinese words of CC-CEDICT and the headwords they lead to; empty
    // unless set.
    const ChineseHeadwords& byChinese() const { return byChinese_; }
    void setByChinese(ChineseHeadwords byChinese) { byChinese_ = std::move(byChinese); }

private:
    struct Line {
        int text;
        int start;
        int length;
        int wordLength;
    };

    std::vector<QString> texts_;
    std::vector<Line> lines_;
    // Line numbers ordered by word ignoring case, then stored order.
    std::vector<int> byWord_;
    ChineseHeadwords byChinese_;
};

// The numbers of the word texts present in the store, ascending.
std::vector<int> WordTextNumbers();

// The word list of the word texts present in the store, in number order,
// with the Chinese words that lead to its headwords.
WordList LoadWordList();

}  // namespace velundo
