// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_list.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <algorithm>

namespace velundo {

namespace {

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

WordList::WordList(std::vector<QString> texts) : texts_(std::move(texts)) {
    for (const QString& text : texts_) {
        const QStringView view(text);
        qsizetype start = 0;
        while (start < view.size()) {
            qsizetype end = start;
            while (end < view.size() && !IsLineBreak(view[end]))
                ++end;
            if (end > start) {
                const QStringView stored = view.sliced(start, end - start);
                const qsizetype tab = stored.indexOf(u'\t');
                const qsizetype wordLength = tab < 0 ? stored.size() : tab;
                // Folded one line at a time: lower-casing may change a length,
                // and each line must know where its folded text lies.
                const QString foldedWord = stored.left(wordLength).toString().toLower();
                const QString foldedLine = stored.toString().toLower();
                lines_.push_back({stored, wordLength, folded_.size(), foldedLine.size(),
                                  std::min(foldedWord.size(), foldedLine.size())});
                foldedStarts_.push_back(folded_.size());
                folded_ += foldedLine;
                folded_ += u'\n';
            }
            start = end + 1;
        }
    }
}

QStringView WordList::foldedLine(int index) const {
    return folded().sliced(foldedStart(index), lines_[index].foldedLength);
}

QStringView WordList::foldedWord(int index) const {
    return foldedLine(index).left(lines_[index].foldedWordLength);
}

int WordList::lineAtFolded(qsizetype position) const {
    const auto after = std::upper_bound(foldedStarts_.begin(), foldedStarts_.end(), position);
    return int(after - foldedStarts_.begin()) - 1;
}

std::vector<int> WordTextNumbers() {
    if (!ResourceStore())
        return {};
    return ResourceStore()->numbersIn(catalogue::kWordsFirst, catalogue::kWordsLast);
}

WordList LoadWordList() {
    std::vector<QString> texts;
    for (int number : WordTextNumbers())
        texts.push_back(LoadResourceText(number));
    return WordList(std::move(texts));
}

}  // namespace velundo
