// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/word_list.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace velundo {

// The English-Chinese list shows at most this many words.
inline constexpr int kEnglishListCap = 1000;

// One listed word and the line it stands for: clicking it shows that line.
struct WordHit {
    int line;
    QString word;

    bool operator==(const WordHit&) const = default;
};

// An English search starts with one of the ASCII characters "A" (65) to "z"
// (122): the letters and the six signs between "Z" and "a".
bool StartsEnglishSearch(const QString& typed);

// A Chinese search starts with a two-byte GBK character: Chinese characters,
// Chinese punctuation, full-width forms and the like.
bool StartsChineseSearch(const QString& typed);

// A search of the word list for what the user typed.
using WordFinder = std::vector<WordHit> (*)(const WordList& list, const QString& typed);

// Every line whose word begins with `typed`, ignoring case, in stored order and
// at most kEnglishListCap of them, each listed with its word as stored
// ("Africa"). None unless StartsEnglishSearch(typed).
std::vector<WordHit> FindEnglishWords(const WordList& list, const QString& typed);

// Every line whose word or meanings hold `typed` anywhere, ignoring case, in
// stored order, each listed with its word in lower case; then the headwords
// that the CC-CEDICT word `typed` leads to, and those of the CC-CEDICT words
// that begin with it (at most kChineseHeadwordHits), each not listed yet.
// None unless StartsChineseSearch(typed).
inline constexpr int kChineseHeadwordHits = 60;
std::vector<WordHit> FindChineseWords(const WordList& list, const QString& typed);

// An inflected form's line names its base words, each meaning "→base"; a
// headword that is an inflected form of another has such meanings after its
// own ("protected" TAB "a.受保护的" TAB "→protect").
bool IsInflectedForm(QStringView line);

// The base words a line leads to; none for most lines.
QStringList BaseWordsOf(QStringView line);

// The line without the meanings that lead to base words.
QString WithoutBaseWords(QStringView line);

// The lines of `word` (ignoring case), in stored order.
std::vector<int> LinesOfWord(const WordList& list, const QString& word);

}  // namespace velundo
