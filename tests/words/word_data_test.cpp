// SPDX-License-Identifier: GPL-3.0-or-later
// The generated word list (the real embedded texts).
#include "texts/catalogue.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>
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
        ASSERT_TRUE(StartsEnglishSearch(words_.word(i).toString()));
        if (i > 0) {
            ASSERT_LE(OrderKey(words_.word(i - 1)), OrderKey(words_.word(i)));
            ASSERT_NE(words_.word(i - 1), words_.word(i));   // one line a word, all its meanings on it
        }
        // A word leads to base words that are in the list.
        for (const QString& base : BaseWordsOf(line))
            ASSERT_TRUE(words_.lineOfWord(base)) << base.toStdString();
    }
}

// Typing a word lists its line, so every line can be clicked (a sample of
// every 37th line, and the last: a search scans the whole list).
TEST_F(WordData, EveryLineIsListedForItsWord) {
    std::vector<int> sample;
    for (int i = 0; i < words_.size(); i += 37)
        sample.push_back(i);
    sample.push_back(words_.size() - 1);
    for (int i : sample) {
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

// The lines whose meanings hold the text come first, in stored order; every
// word is listed once.
TEST_F(WordData, ChineseSearchListsMatchingLinesInOrder) {
    const std::vector<WordHit> hits = FindChineseWords(words_, QStringLiteral("的"));
    ASSERT_GT(hits.size(), 100u);
    std::set<int> lines;
    for (const WordHit& hit : hits) {
        EXPECT_TRUE(lines.insert(hit.line).second);
        EXPECT_EQ(hit.word, words_.word(hit.line).toString().toLower());
    }
    size_t inMeanings = 0;
    while (inMeanings < hits.size() && words_.line(hits[inMeanings].line).contains(u"的"))
        ++inMeanings;
    EXPECT_GT(inMeanings, 100u);
    for (size_t i = 1; i < inMeanings; ++i)
        EXPECT_LT(hits[i - 1].line, hits[i].line);
    // After them, the headwords that CC-CEDICT leads to, none of which holds it.
    for (size_t i = inMeanings; i < hits.size(); ++i)
        EXPECT_FALSE(words_.line(hits[i].line).contains(u"的"));
}

// An everyday vocabulary: inflected forms reach their base word, and common
// Chinese words find their English words.
TEST_F(WordData, EverydayWordsAreFound) {
    int headwords = 0;
    for (int i = 0; i < words_.size(); ++i)
        headwords += !IsInflectedForm(words_.line(i));
    EXPECT_GE(headwords, 20000);

    const std::pair<const char*, const char*> forms[] = {
        {"protected", "protect"}, {"organized", "organize"}, {"mice", "mouse"}, {"shared", "share"}};
    for (const auto& [form, base] : forms) {
        const std::optional<int> line = words_.lineOfWord(QString::fromUtf8(form));
        ASSERT_TRUE(line) << form;
        EXPECT_TRUE(BaseWordsOf(words_.line(*line)).contains(QString::fromUtf8(base))) << form;
    }
    for (const char* word : {"retirement", "programming", "cooking"})
        EXPECT_TRUE(words_.lineOfWord(QString::fromUtf8(word))) << word;

    const std::pair<const char*, std::vector<const char*>> chinese[] = {
        {"上午", {"a.m."}}, {"鸡蛋", {"egg"}}, {"超市", {"supermarket"}}, {"农民", {"farmer", "peasant"}},
        {"牛奶", {"milk"}}, {"星星", {"star"}}};
    for (const auto& [typed, expected] : chinese) {
        const std::vector<WordHit> hits = FindChineseWords(words_, QString::fromUtf8(typed));
        for (const char* word : expected) {
            EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const WordHit& hit) {
                return hit.word == QString::fromUtf8(word);
            })) << typed << " -> " << word;
        }
    }
}
