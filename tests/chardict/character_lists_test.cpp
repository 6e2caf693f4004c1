// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_lists.h"
#include "fixture_table.h"

#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

class CharacterLists : public testing::Test {
protected:
    FixtureTable fixture_{SmallDictionary()};
};

}  // namespace

TEST_F(CharacterLists, SyllablesForInitial) {
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"a", {"á", "ɑi"}},
        {u"b", {"bā", "bà"}},
        {u"c", {"cái"}},                 // no syllable going on with h
        {u"ch", {"chī"}},
        {u"z", {}},
        {u"zh", {"zhēn", "zhēng"}},
        {u"e", {"é"}},
        {u"o", {"ó", "ò"}},              // tone-marked first letters too
        {u"n", {"ń", "ň", "ǹ"}},
        {u"", {}},
        {u"x", {}},
        {u"bb", {}},
        {u"h", {}},
    };
    for (const auto& [initial, expected] : cases)
        EXPECT_EQ(ListSyllablesForInitial(initial), expected) << QString::fromUtf16(initial).toStdString();
}

TEST_F(CharacterLists, CharactersForSyllable) {
    EXPECT_EQ(ListCharactersForSyllable(u"bà"), QStringList({"叭"}));
    EXPECT_EQ(ListCharactersForSyllable(u"pā"), QStringList({"叭"}));
    EXPECT_EQ(ListCharactersForSyllable(u"guàn"), QStringList({"卝"}));
    EXPECT_EQ(ListCharactersForSyllable(u"jià"), QStringList({"贾"}));
    EXPECT_EQ(ListCharactersForSyllable(u"zhēng"), QStringList({"丁"}));
    EXPECT_EQ(ListCharactersForSyllable(u"ba"), QStringList());   // exact, tone included
    EXPECT_EQ(ListCharactersForSyllable(u"bà,bā"), QStringList());
    EXPECT_EQ(ListCharactersForSyllable(u""), QStringList());
}

// Characters filed under no radical are found under the stroke count "0".
TEST_F(CharacterLists, Radicals) {
    EXPECT_EQ(RadicalStrokeChoices(), QStringList({"0", "1", "3", "4"}));
    EXPECT_EQ(ListRadicalsForStrokes(u"1"), QStringList({"丨", "一"}));
    EXPECT_EQ(ListRadicalsForStrokes(u"0"), QStringList({"难检字"}));
    EXPECT_EQ(ListRadicalsForStrokes(u"01"), QStringList());
    EXPECT_EQ(ListRadicalsForStrokes(u"17"), QStringList());
    EXPECT_EQ(ListRadicalsForStrokes(u""), QStringList());

    const RadicalCharacters mouth = ListCharactersForRadical(u"口");
    EXPECT_EQ(mouth.characters, QStringList({"叭", "吃", "哦", "嗯"}));
    EXPECT_EQ(mouth.remainingStrokes, QStringList({"2", "3", "7", "10"}));   // ascending as numbers
    EXPECT_EQ(ListCharactersForRadical(u"难检字").characters, QStringList({"卝"}));
    EXPECT_EQ(ListCharactersForRadical(u"丨").characters, QStringList());
    EXPECT_EQ(ListCharactersForRadical(u"丨").remainingStrokes, QStringList());

    EXPECT_EQ(ListCharactersForRadicalAndStrokes(u"口", u"3"), QStringList({"吃"}));
    EXPECT_EQ(ListCharactersForRadicalAndStrokes(u"贝", u"6"), QStringList({"贾"}));
    EXPECT_EQ(ListCharactersForRadicalAndStrokes(u"贝", u"06"), QStringList());
    EXPECT_EQ(ListCharactersForRadicalAndStrokes(u"口", u"6"), QStringList());
}

TEST_F(CharacterLists, ByStrokes) {
    const std::tuple<const char16_t*, const char16_t*, QStringList> cases[] = {
        {u"任意", u"", {"卝", "一", "丁", "叭", "吃", "哦", "贾", "贞", "财", "嗯"}},
        {u"1", u"", {"一"}},
        {u"10", u"1252212534", {"贾"}},
        {u"10", u"", {"哦", "贾"}},
        {u"13", u"", {"嗯"}},           // the last record is found too
        {u"任意", u"25", {"叭", "吃", "哦", "财", "嗯"}},
        {u" 6 ", u"", {"吃", "贞"}},
        {u"10", u"12522125341", {}},    // longer than the stroke order
        {u"abc", u"", {}},              // neither a number nor 任意
        {u"", u"", {}},
        {u"任意", u"6", {}},
    };
    for (const auto& [total, prefix, expected] : cases)
        EXPECT_EQ(ListCharactersByStrokes(total, prefix), expected)
            << QString::fromUtf16(total).toStdString() << " / " << QString::fromUtf16(prefix).toStdString();
}

TEST_F(CharacterLists, TotalStrokeChoicesFollowTheData) {
    QStringList expected;
    for (int total = 1; total <= 36; ++total)
        expected << QString::number(total);
    expected << "39" << "任意";
    EXPECT_EQ(TotalStrokeChoices(), expected);
}

TEST(PinyinSortKey, SortsByLettersThenToneNeutralLast) {
    QStringList syllables{"bɑi", "bà", "bɑ", "bā", "bǎ", "bá", "lü", "lǘ", "lu", "lù", "bāi", "ā"};
    std::sort(syllables.begin(), syllables.end(),
              [](const QString& a, const QString& b) { return PinyinSortKey(a) < PinyinSortKey(b); });
    EXPECT_EQ(syllables, QStringList({"ā", "bā", "bá", "bǎ", "bà", "bɑ", "bāi", "bɑi", "lù", "lu", "lǘ", "lü"}));
}
