// SPDX-License-Identifier: GPL-3.0-or-later
// The generated word list (the real embedded texts).
#include "texts/catalogue.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

// Letter-by-letter order: case, hyphens, full stops and apostrophes do not count.
QString OrderKey(QStringView word) {
    return word.toString().toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
}

class WordData : public testing::Test {
protected:
    WordList words_ = LoadWordList();
};

}  // namespace

TEST_F(WordData, TextsFollowOneAnotherFromTheFirstNumber) {
    const std::vector<int> numbers = WordTextNumbers();
    ASSERT_FALSE(numbers.empty());
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], catalogue::kWordsFirst + int(i));
}

TEST_F(WordData, LinesAreWellFormedAndInAlphabeticalOrder) {
    ASSERT_GT(words_.size(), 1000);
    for (int i = 0; i < words_.size(); ++i) {
        const QStringView line = words_.line(i);
        SCOPED_TRACE(line.toString().toStdString());
        ASSERT_TRUE(line.contains(u'\t'));
        ASSERT_FALSE(words_.word(i).contains(u' '));
        ASSERT_TRUE(StartsEnglishSearch(words_.word(i).toString()));
        ASSERT_LE(line.split(u'\t').size(), 4);   // at most three meanings a line
        if (i > 0)
            ASSERT_LE(OrderKey(words_.word(i - 1)), OrderKey(words_.word(i)));
    }
}

// Typing a word lists each of its lines, so every line can be clicked.
TEST_F(WordData, EveryLineIsListedForItsWord) {
    for (int i = 0; i < words_.size(); ++i) {
        const QString word = words_.word(i).toString();
        const std::vector<WordHit> hits = FindEnglishWords(words_, word);
        ASSERT_NE(std::find(hits.begin(), hits.end(), WordHit{i, word}), hits.end()) << word.toStdString();
    }
}

TEST_F(WordData, CapitalAndSmallLettersGiveTheSameList) {
    int capitalised = 0;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const std::vector<WordHit> small = FindEnglishWords(words_, QString(QChar(letter)));
        EXPECT_EQ(small, FindEnglishWords(words_, QString(QChar(letter)).toUpper())) << char(letter);
        for (const WordHit& hit : small)
            capitalised += hit.word[0].isUpper() ? 1 : 0;
    }
    EXPECT_GT(capitalised, 0);   // names keep their capital ("Africa")
}

TEST_F(WordData, ChineseSearchListsMatchingLinesInOrder) {
    const std::vector<WordHit> hits = FindChineseWords(words_, QStringLiteral("的"));
    ASSERT_GT(hits.size(), 100u);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_TRUE(words_.foldedLine(hits[i].line).contains(u"的"));
        EXPECT_EQ(hits[i].word, words_.word(hits[i].line).toString().toLower());
        if (i > 0)
            EXPECT_LT(hits[i - 1].line, hits[i].line);
    }
}
