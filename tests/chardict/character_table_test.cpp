// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_table.h"
#include "fixture_table.h"

#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

QString S(QStringView view) { return view.toString(); }

}  // namespace

// Records come from every character text present, in number order, every line
// of each; the readings lose their quotes and final comma; no field keeps a
// line break.
TEST(CharacterTable, ReadsEveryLineOfTheTextsPresentInOrder) {
    FixtureTable fixture(SmallDictionary());
    const CharacterTable& table = Characters();
    ASSERT_TRUE(table.problems().isEmpty()) << qPrintable(table.problems().join('\n'));
    ASSERT_EQ(table.recordCount(), 10);
    EXPECT_TRUE(IsCharacterTableLoaded());

    EXPECT_EQ(S(table.field(1, kCharacter)), "卝");
    EXPECT_EQ(S(table.field(1, kRadical)), "难检字");
    EXPECT_EQ(S(table.field(1, kRadicalStrokes)), "0");
    EXPECT_EQ(S(table.field(1, kReadings)), "guàn");
    EXPECT_EQ(S(table.field(1, kStrokeOrder)), "2121");
    EXPECT_EQ(S(table.field(4, kReadings)), "bà,bā,pā");
    // The first line of the next text present.
    EXPECT_EQ(S(table.field(7, kCharacter)), "贾");
    EXPECT_EQ(S(table.field(7, kWubi86)), "smu");
    EXPECT_EQ(S(table.field(7, kExplanation)), "贾（賈）●jiǎ●姓。●●");
    EXPECT_EQ(S(table.field(7, kStrokeOrder)), "1252212534");
    EXPECT_EQ(S(table.field(10, kCharacter)), "嗯");

    for (int n = 1; n <= table.recordCount(); ++n) {
        for (int f = 1; f <= kCharacterFieldCount; ++f) {
            EXPECT_FALSE(table.field(n, f).isEmpty()) << n << ' ' << f;
            EXPECT_FALSE(table.field(n, f).contains(u'\r') || table.field(n, f).contains(u'\n'));
        }
    }
    EXPECT_TRUE(table.field(0, kCharacter).isEmpty());
    EXPECT_TRUE(table.field(11, kCharacter).isEmpty());
    EXPECT_TRUE(table.field(1, 0).isEmpty());
    EXPECT_TRUE(table.field(1, 20).isEmpty());
}

TEST(CharacterTable, SyllablesAndRadicals) {
    FixtureTable fixture(SmallDictionary());
    const CharacterTable& table = Characters();
    ASSERT_EQ(table.syllableCount(), 22);
    EXPECT_EQ(S(table.syllable(1)), "á");
    EXPECT_EQ(S(table.syllable(22)), "ɑi");
    EXPECT_TRUE(table.syllable(23).isEmpty());
    EXPECT_TRUE(table.syllable(0).isEmpty());
    ASSERT_EQ(table.radicalCount(), 4);
    EXPECT_EQ(S(table.radical(1).radical), "丨");
    EXPECT_EQ(S(table.radical(1).strokes), "1");
    EXPECT_EQ(S(table.radical(4).radical), "贝");
    EXPECT_EQ(S(table.radical(4).strokes), "4");
    EXPECT_TRUE(table.radical(5).radical.isEmpty());
    EXPECT_TRUE(table.radical(5).strokes.isEmpty());
}

TEST(CharacterTable, FindsTheFirstRecordOfACharacter) {
    std::map<int, QString> texts = SmallDictionary();
    texts[catalogue::kCharacterLast] = Lines({QString(kJiaLine).replace(QStringLiteral("smu"), QStringLiteral("dup"))});
    FixtureTable fixture(texts);
    ASSERT_EQ(Characters().recordCount(), 11);
    EXPECT_EQ(FindCharacterRecord(u"贾"), 7);
    EXPECT_EQ(FindCharacterRecord(u"卝"), 1);
    EXPECT_EQ(FindCharacterRecord(u"嗯"), 10);
    for (const char16_t* absent : {u"", u"a", u"难", u"难检字", u"贾宝", u"😀"})
        EXPECT_EQ(FindCharacterRecord(absent), std::nullopt) << QString::fromUtf16(absent).toStdString();
}

// A line that is not a record is left out and named; the rest still loads,
// a last line without its line break included.
TEST(CharacterTable, NamesTheLinesItCannotRead) {
    const QString shortLine = QStringLiteral("丂\t一\t1\t1");
    FixtureTable fixture({{101, kGuanLine + "\r\n" + shortLine + "\r\n\r\n" + kJiaLine},
                          {252, QStringLiteral("guàn\r\n")},
                          {253, QStringLiteral("一\r\n贝\r\n")},
                          {254, QStringLiteral("1\r\n")}});
    const CharacterTable& table = Characters();
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(S(table.field(2, kCharacter)), "贾");
    EXPECT_EQ(S(table.field(2, kStrokeOrder)), "1252212534");
    EXPECT_EQ(table.problems(),
              QStringList({"text 101, line 2: 4 fields instead of 19", "text 101, line 3: empty line",
                           "text 253 has 2 radicals but text 254 has 1 stroke counts"}));
    EXPECT_EQ(S(table.radical(2).radical), "贝");
    EXPECT_TRUE(table.radical(2).strokes.isEmpty());
}

TEST(CharacterTable, EmptyStoreGivesAnEmptyTable) {
    {
        FixtureTable fixture({{1, QStringLiteral("x")}});
        EXPECT_EQ(Characters().recordCount(), 0);
        EXPECT_FALSE(IsCharacterTableLoaded());
        EXPECT_EQ(Characters().problems().size(), 3);   // the three list texts
    }
    EXPECT_FALSE(IsCharacterTableLoaded());
    EXPECT_EQ(FindCharacterRecord(u"贾"), std::nullopt);
}
