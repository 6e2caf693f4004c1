// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace velundo {

// The English word list of both bilingual dictionaries: every line of the word
// texts, in stored order, each its own entry ("absent" TAB "a.缺席的" TAB
// "vt.使缺席"). A word with several senses stands on consecutive lines. Each
// line is kept as stored and folded to lower case, the folded lines joined into
// one text so that a search is a single scan.
//
// The stored lines are views into the texts, which for the program's store are
// views into the embedded data: a list read from a fixture store must not
// outlive that store.
class WordList {
public:
    WordList() = default;
    // The lines of `texts` in order. Lines end at CR, LF or CR LF, and a text's
    // last line ends with its text, so no line runs into the next text; empty
    // lines hold no word and are left out.
    explicit WordList(std::vector<QString> texts);

    int size() const { return int(lines_.size()); }

    // Line `index` as stored, without its line break.
    QStringView line(int index) const { return lines_[index].stored; }
    // Its word: the text before the first TAB (the whole line when it has none).
    QStringView word(int index) const { return line(index).left(lines_[index].wordLength); }
    QStringView foldedLine(int index) const;
    QStringView foldedWord(int index) const;

    // Where line `index` starts in folded().
    qsizetype foldedStart(int index) const { return lines_[index].foldedStart; }
    // All folded lines, each followed by a LF.
    QStringView folded() const { return folded_; }
    // The line whose folded text (or the LF after it) holds `position` of folded().
    int lineAtFolded(qsizetype position) const;

private:
    struct Line {
        QStringView stored;
        qsizetype wordLength;
        qsizetype foldedStart;
        qsizetype foldedLength;
        qsizetype foldedWordLength;
    };

    std::vector<QString> texts_;
    std::vector<Line> lines_;
    std::vector<qsizetype> foldedStarts_;
    QString folded_;
};

// The numbers of the word texts present in the store, ascending.
std::vector<int> WordTextNumbers();

// The word list of the word texts present in the store, in number order.
WordList LoadWordList();

}  // namespace velundo
