// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_search.h"

#include "texts/gbk.h"

namespace velundo {

bool LeavesListAsIs(const QString& typed) { return typed.isEmpty() || typed == u" "; }

bool StartsEnglishSearch(const QString& typed) {
    return !typed.isEmpty() && typed[0].unicode() >= 65 && typed[0].unicode() <= 122;
}

bool StartsChineseSearch(const QString& typed) { return IsTwoByteGbk(FirstCharacter(typed)); }

std::vector<WordHit> FindEnglishWords(const WordList& list, const QString& typed) {
    std::vector<WordHit> hits;
    if (!StartsEnglishSearch(typed))
        return hits;
    const QString key = typed.toLower();
    for (int i = 0; i < list.size() && int(hits.size()) < kEnglishListCap; ++i) {
        if (list.foldedLine(i).startsWith(key))
            hits.push_back({i, list.word(i).toString()});
    }
    return hits;
}

std::vector<WordHit> FindChineseWords(const WordList& list, const QString& typed) {
    std::vector<WordHit> hits;
    const QString key = typed.toLower();
    // A key with a line break could only match across two lines.
    if (!StartsChineseSearch(typed) || key.contains(u'\n') || key.contains(u'\r'))
        return hits;
    const QStringView folded = list.folded();
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = folded.indexOf(key, from);
        if (found < 0)
            break;
        const int line = list.lineAtFolded(found);
        hits.push_back({line, list.foldedWord(line).toString()});
        // Each line is listed once, however often it holds the key.
        from = list.foldedStart(line) + list.foldedLine(line).size() + 1;
    }
    return hits;
}

std::vector<int> LinesOfWord(const WordList& list, const QString& word) {
    std::vector<int> lines;
    const QString key = word.toLower();
    for (int i = 0; i < list.size(); ++i) {
        if (list.foldedWord(i) == key)
            lines.push_back(i);
    }
    return lines;
}

}  // namespace velundo
