// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "word_fixture.h"
#include "words/word_entry.h"
#include "words/word_list.h"
#include "texts/text_rules.h"
#include "words/word_search.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

std::vector<WordHit> Hits(std::initializer_list<std::pair<int, const char16_t*>> hits) {
    std::vector<WordHit> out;
    for (const auto& [line, word] : hits)
        out.push_back({line, QString::fromUtf16(word)});
    return out;
}

class WordFixtureTest : public testing::Test {
protected:
    ScopedResourceStore store_{WordFixture()};
    WordList words_ = LoadWordList();
};

}  // namespace

// Every line is its own entry: the last line of a text never runs into the
// first line of the next one.
TEST_F(WordFixtureTest, EveryLineIsItsOwnEntry) {
    ASSERT_EQ(words_.size(), 13);
    EXPECT_EQ(words_.line(5), u"consul\tn.领事");
    EXPECT_EQ(words_.line(6), u"consult\tv.请教，商量");
    EXPECT_EQ(words_.line(9), u"formation\tn.形成");
    EXPECT_EQ(words_.line(12), u"zoo\tn.动物园\t");
    EXPECT_EQ(words_.word(11), u"Mars");
    EXPECT_EQ(words_.foldedWord(11), u"mars");
    EXPECT_EQ(words_.line(11), u"Mars\tn.火星；战争");
}

TEST(WordList, TakesEveryTextOfTheWordRangeAndOnlyThose) {
    ScopedResourceStore store({{catalogue::kWordsFirst - 1, QStringLiteral("before\tx")},
                               {catalogue::kWordsFirst, QStringLiteral("first\tx")},
                               {catalogue::kWordsLast, QStringLiteral("last\tx\r\n")},
                               {catalogue::kWordsLast + 1, QStringLiteral("after\tx")}});
    const WordList words = LoadWordList();
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words.word(0), u"first");
    EXPECT_EQ(words.word(1), u"last");
}

// Bare CR or LF end a line too; empty lines hold no entry; a line without a
// TAB is all word.
TEST(WordList, SplitsAtAnyLineBreak) {
    const WordList words({QStringLiteral("x\tone\r\n\r\ny\ttwo\nz\rw"), QStringLiteral("\r\nv\tthree")});
    std::vector<QString> lines;
    for (int i = 0; i < words.size(); ++i)
        lines.push_back(words.line(i).toString());
    EXPECT_EQ(lines, (std::vector<QString>{"x\tone", "y\ttwo", "z", "w", "v\tthree"}));
    EXPECT_EQ(words.word(2), u"z");
}

struct SearchCase {
    const char* name;
    const char16_t* typed;
    std::vector<WordHit> expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class EnglishSearch : public WordFixtureTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(EnglishSearch, ListsEveryLineWhoseWordBeginsSo) {
    EXPECT_EQ(FindEnglishWords(words_, QString::fromUtf16(GetParam().typed)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WordFixture, EnglishSearch,
    testing::Values(
        SearchCase{"AcrossTextBoundaries", u"form",
                   Hits({{7, u"form"}, {8, u"format"}, {9, u"formation"}, {10, u"formula"}})},
        SearchCase{"LowerCase", u"a",
                   Hits({{0, u"a"}, {1, u"a.m"}, {2, u"absent"}, {3, u"absent"}, {4, u"Africa"}})},
        SearchCase{"UpperCase", u"A",
                   Hits({{0, u"a"}, {1, u"a.m"}, {2, u"absent"}, {3, u"absent"}, {4, u"Africa"}})},
        SearchCase{"MixedCaseKeepsStoredCase", u"aFR", Hits({{4, u"Africa"}})},
        SearchCase{"EachSenseListed", u"absent", Hits({{2, u"absent"}, {3, u"absent"}})},
        SearchCase{"WordThenTab", u"a\t", Hits({{0, u"a"}})},
        SearchCase{"LastWordOfAText", u"consu", Hits({{5, u"consul"}, {6, u"consult"}})},
        SearchCase{"NothingBeginsSo", u"zooo", {}},
        SearchCase{"Digit", u"1", {}},
        SearchCase{"LeadingSpace", u" a", {}},
        SearchCase{"Chinese", u"火星", {}},
        SearchCase{"JustAfterZ", u"{", {}},
        SearchCase{"Empty", u"", {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

class ChineseSearch : public WordFixtureTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(ChineseSearch, ListsEveryLineHoldingTheText) {
    EXPECT_EQ(FindChineseWords(words_, QString::fromUtf16(GetParam().typed)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WordFixture, ChineseSearch,
    testing::Values(
        SearchCase{"FirstLineOfAText", u"请教", Hits({{6, u"consult"}})},
        SearchCase{"MatchedSenseNotTheFirst", u"不在意", Hits({{3, u"absent"}})},
        SearchCase{"WordsInLowerCase", u"火星", Hits({{11, u"mars"}})},
        SearchCase{"AcrossPunctuation", u"火星；战", Hits({{11, u"mars"}})},
        SearchCase{"FirstLine", u"一", Hits({{0, u"a"}})},
        SearchCase{"DataOrderOncePerLine", u"式", Hits({{7, u"form"}, {8, u"format"}, {10, u"formula"}})},
        SearchCase{"Punctuation", u"；", Hits({{0, u"a"}, {2, u"absent"}, {7, u"form"}, {11, u"mars"}})},
        SearchCase{"NeverAcrossLines", u"领事\r\nconsult", {}},
        SearchCase{"AsciiFirst", u"a上午", {}},
        SearchCase{"SpaceFirst", u" 上午", {}},
        SearchCase{"OutsideGbk", u"\U00020000", {}},
        SearchCase{"Empty", u"", {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(EnglishSearchCap, ListsTheFirstThousandLines) {
    QString first, second;
    for (int i = 0; i < 1005; ++i)
        (i < 600 ? first : second) += QStringLiteral("w%1\tn.词\r\n").arg(i, 4, 10, QLatin1Char('0'));
    ScopedResourceStore store({{301, first}, {302, second}});
    const WordList words = LoadWordList();
    const std::vector<WordHit> hits = FindEnglishWords(words, QStringLiteral("W"));
    ASSERT_EQ(hits.size(), size_t(kEnglishListCap));
    EXPECT_EQ(hits.front(), (WordHit{0, QStringLiteral("w0000")}));
    EXPECT_EQ(hits.back(), (WordHit{999, QStringLiteral("w0999")}));
    EXPECT_EQ(FindEnglishWords(words, QStringLiteral("w100")).size(), 5u);
    EXPECT_EQ(FindChineseWords(words, QStringLiteral("词")).size(), 1005u);   // no cap
}

TEST_F(WordFixtureTest, LinesOfAWordIgnoreCase) {
    EXPECT_EQ(LinesOfWord(words_, QStringLiteral("ABSENT")), (std::vector<int>{2, 3}));
    EXPECT_EQ(LinesOfWord(words_, QStringLiteral("mars")), (std::vector<int>{11}));
    EXPECT_TRUE(LinesOfWord(words_, QStringLiteral("absen")).empty());
}

TEST(WordEntry, PutsTheWordAndEachMeaningOnTheirOwnLines) {
    EXPECT_EQ(FormatWordEntry(u"absent\ta.不在场的；缺乏的"),
              QStringLiteral("\r\n\r\n\r\n\r\n\tabsent\r\n\r\n\r\n\ta.不在场的；缺乏的"));
    EXPECT_EQ(FormatWordEntry(u"former\ta.在前的\tn.前者"),
              QStringLiteral("\r\n\r\n\r\n\r\n\tformer\r\n\r\n\r\n\ta.在前的\r\n\r\n\r\n\tn.前者"));
    // A line ending in a TAB ends with three line breaks and a TAB.
    EXPECT_EQ(FormatWordEntry(u"zoo\tn.动物园\t"),
              QStringLiteral("\r\n\r\n\r\n\r\n\tzoo\r\n\r\n\r\n\tn.动物园\r\n\r\n\r\n\t"));
}

// An inflected form leads to its base word; a headword that is itself a form
// of another shows its own meanings, then the base word's entry.
TEST(WordEntry, InflectedFormsLeadToTheirBaseWords) {
    ScopedResourceStore store({{301, QStringLiteral("mice\t→mouse\r\n"
                                                     "mouse\tn.老鼠\tvi.捕鼠\r\n"
                                                     "protect\tvt.保护\r\n"
                                                     "protected\ta.受保护的\t→protect\r\n")}});
    const WordList words = LoadWordList();
    EXPECT_TRUE(IsInflectedForm(words.line(0)));
    EXPECT_FALSE(IsInflectedForm(words.line(3)));
    EXPECT_EQ(BaseWordsOf(words.line(3)), QStringList{QStringLiteral("protect")});
    EXPECT_EQ(WordEntryText(words, 0),
              QStringLiteral("\r\n\r\n\r\n\r\n\tmice → mouse\r\n\r\n\r\n\tmouse\r\n\r\n\r\n\tn.老鼠\r\n\r\n\r\n\tvi.捕鼠"));
    EXPECT_EQ(WordEntryText(words, 3),
              QStringLiteral("\r\n\r\n\r\n\r\n\tprotected\r\n\r\n\r\n\ta.受保护的\r\n\r\n\r\n"
                             "\tprotected → protect\r\n\r\n\r\n\tprotect\r\n\r\n\r\n\tvt.保护"));
    EXPECT_EQ(WordEntryText(words, 1), FormatWordEntry(words.line(1)));
    // A form's line holds no Chinese: the Chinese search never lists it.
    EXPECT_EQ(FindChineseWords(words, QStringLiteral("老鼠")), Hits({{1, u"mouse"}}));
}

// The Chinese search goes on with the headwords CC-CEDICT leads the typed
// word to (the word itself first, then the words beginning with it), each
// word once and after those whose meanings hold the text.
TEST(ChineseHeadwordSearch, AfterTheMeaningsWithoutDuplicates) {
    ScopedResourceStore store({
        {301, QStringLiteral("egg\tn.蛋，卵\r\nfarmer\tn.农夫\r\npeasant\tn.农民，小农\r\nshell\tn.壳\r\n")},
        {catalogue::kWordsByChineseFirst,
         QStringLiteral("农民\tpeasant\tfarmer\r\n鸡蛋\tegg\r\n鸡蛋壳\tshell\tegg\r\n鸡\tchicken\r\n")},
    });
    const WordList words = LoadWordList();
    EXPECT_EQ(words.byChinese().size(), 4);
    EXPECT_EQ(FindChineseWords(words, QStringLiteral("鸡蛋")), Hits({{0, u"egg"}, {3, u"shell"}}));
    EXPECT_EQ(FindChineseWords(words, QStringLiteral("农民")), Hits({{2, u"peasant"}, {1, u"farmer"}}));
    // A headword CC-CEDICT names that is not in the word list is left out.
    EXPECT_EQ(FindChineseWords(words, QStringLiteral("鸡")), Hits({{0, u"egg"}, {3, u"shell"}}));
    EXPECT_EQ(words.byChinese().find(u"鸡蛋", 1).size(), 1u);
    EXPECT_EQ(words.lineOfWord(u"FARMER"), 1);
    EXPECT_FALSE(words.lineOfWord(u"farm"));
}

struct InputCase {
    const char16_t* typed;
    bool leavesList, english, chinese;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << QString::fromUtf16(c.typed).toStdString(); }

class InputRules : public testing::TestWithParam<InputCase> {};

TEST_P(InputRules, DecideWhetherASearchStarts) {
    const QString typed = QString::fromUtf16(GetParam().typed);
    EXPECT_EQ(IsBlankInput(typed), GetParam().leavesList);
    EXPECT_EQ(StartsEnglishSearch(typed), GetParam().english);
    EXPECT_EQ(StartsChineseSearch(typed), GetParam().chinese);
}

INSTANTIATE_TEST_SUITE_P(Typed, InputRules,
                         testing::Values(InputCase{u"", true, false, false},
                                         InputCase{u" ", true, false, false},
                                         InputCase{u"  ", false, false, false},
                                         InputCase{u"A", false, true, false},
                                         InputCase{u"zoo", false, true, false},
                                         InputCase{u"[", false, true, false},
                                         InputCase{u"`", false, true, false},
                                         InputCase{u"@", false, false, false},
                                         InputCase{u"{", false, false, false},
                                         InputCase{u"1a", false, false, false},
                                         InputCase{u" a", false, false, false},
                                         InputCase{u"中a", false, false, true},
                                         InputCase{u"。", false, false, true},
                                         InputCase{u"ａ", false, false, true},
                                         InputCase{u" 中", false, false, false},
                                         InputCase{u"\U00020000", false, false, false}));
