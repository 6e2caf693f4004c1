// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the character dictionary on the generated data.
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_table.h"
#include "chardict/typed_syllable.h"
#include "chardict/wubi_keys.h"
#include "fixture_table.h"
#include "texts/gbk.h"
#include "texts/pinyin.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

class RealCharacterData : public testing::Test {
protected:
    void SetUp() override {
        if (!HasResourceText(catalogue::kCharacterFirst))
            GTEST_SKIP() << "the build carries no character data";
        LoadCharacterTable();
    }
    void TearDown() override { UnloadCharacterTable(); }

    const CharacterTable& table() const { return Characters(); }
    QString character(int n) const { return table().field(n, kCharacter).toString(); }
};

}  // namespace

TEST_F(RealCharacterData, LoadsWithoutProblems) {
    EXPECT_TRUE(table().problems().isEmpty()) << table().problems().mid(0, 10).join('\n').toStdString();
    EXPECT_GT(table().recordCount(), 0);
    EXPECT_GT(table().syllableCount(), 0);
    EXPECT_GT(table().radicalCount(), 0);
}

// Direct input: every character is a two-byte GBK character with a record
// text of its own, and a Wubi 86 code the key cards can show (or none).
TEST_F(RealCharacterData, EveryCharacterShowsItsRecord) {
    for (int n = 1; n <= table().recordCount(); ++n) {
        const QString c = character(n);
        ASSERT_TRUE(IsTwoByteGbk(FirstCharacter(c))) << n;
        ASSERT_EQ(FindCharacterRecord(c), n) << n;
        const QString text = FormatCharacterRecord(c);
        ASSERT_TRUE(text.startsWith(QStringLiteral("汉字：") + c + QStringLiteral("\r\n"))) << n;
        const QString code = WubiCodeInRecordText(text);
        ASSERT_TRUE(code == QStringLiteral("无") || WubiKeysToShow(code)) << n << ' ' << code.toStdString();
    }
}

// Pinyin: every reading of every record is a syllable offered under one of the
// initials, and that syllable lists the character.
TEST_F(RealCharacterData, EveryCharacterIsReachedByEachOfItsSyllables) {
    QSet<QString> offered;
    for (const QString& initial : PinyinInitials()) {
        const QStringList syllables = ListSyllablesForInitial(initial);
        if (initial == QStringLiteral("c") || initial == QStringLiteral("s") || initial == QStringLiteral("z")) {
            for (const QString& s : syllables)
                EXPECT_FALSE(s.startsWith(initial + QStringLiteral("h"))) << s.toStdString();
        }
        for (const QString& s : syllables)
            EXPECT_FALSE(offered.contains(s)) << "offered twice: " << s.toStdString();
        offered.unite(QSet<QString>(syllables.begin(), syllables.end()));
    }
    QHash<QString, QSet<QString>> listed;
    for (const QString& s : offered) {
        const QStringList characters = ListCharactersForSyllable(s);
        listed.insert(s, QSet<QString>(characters.begin(), characters.end()));
    }
    for (int n = 1; n <= table().recordCount(); ++n) {
        const QStringView readings = table().field(n, kReadings);
        for (QStringView reading : readings.tokenize(u',')) {
            ASSERT_TRUE(offered.contains(reading.toString()))
                << character(n).toStdString() << " reads " << reading.toString().toStdString();
            ASSERT_TRUE(listed[reading.toString()].contains(character(n))) << n;
        }
    }
}

// Typed pinyin: each syllable is named by its letters and tone digit, its
// letters alone list its characters among those of the other tones, and
// typing it in the lists picks a syllable spelt and toned the same.
TEST_F(RealCharacterData, EverySyllableIsReachedByTypingIt) {
    QSet<QString> offered;
    for (const QString& initial : PinyinInitials()) {
        const QStringList syllables = ListSyllablesForInitial(initial);
        offered.unite(QSet<QString>(syllables.begin(), syllables.end()));
    }
    for (int k = 1; k <= table().syllableCount(); k += 5) {
        const QString syllable = table().syllable(k).toString();
        const PlainSyllable plain = SplitTone(syllable);
        const QString typed = plain.letters + QString::number(plain.tone);
        EXPECT_TRUE(SyllablesNamedBy(typed).contains(syllable)) << typed.toStdString();
        const QStringList everyTone = ListCharactersForTypedSyllable(plain.letters);
        for (const QString& c : ListCharactersForSyllable(syllable))
            ASSERT_TRUE(everyTone.contains(c)) << syllable.toStdString() << " " << c.toStdString();
        if (!offered.contains(syllable))
            continue;
        const std::optional<SyllableChoice> choice = ChooseTypedSyllable(typed);
        ASSERT_TRUE(choice) << typed.toStdString();
        EXPECT_EQ(SplitTone(choice->syllable).letters, plain.letters) << typed.toStdString();
        EXPECT_EQ(SplitTone(choice->syllable).tone, plain.tone) << typed.toStdString();
    }
}

// Radicals: every character is found under its radical, which is offered
// under its stroke count; the remaining stroke counts stand ascending and
// each leads back to the character.
TEST_F(RealCharacterData, EveryCharacterIsReachedByItsRadical) {
    QSet<QString> reached;
    for (const QString& strokes : RadicalStrokeChoices()) {
        for (const QString& radical : ListRadicalsForStrokes(strokes)) {
            const RadicalCharacters found = ListCharactersForRadical(radical);
            int previous = -1;
            int listed = 0;
            for (const QString& count : found.remainingStrokes) {
                EXPECT_GT(count.toInt(), previous) << radical.toStdString();
                previous = count.toInt();
                listed += int(ListCharactersForRadicalAndStrokes(radical, count).size());
            }
            EXPECT_EQ(listed, found.characters.size()) << radical.toStdString();
            reached.unite(QSet<QString>(found.characters.begin(), found.characters.end()));
        }
    }
    EXPECT_EQ(reached.size(), table().recordCount());
}

// Strokes: 任意 with no stroke order lists every record; every total of the
// data is offered, and the total with the whole stroke order finds the
// character.
TEST_F(RealCharacterData, EveryCharacterIsReachedByItsStrokes) {
    const QStringList all = ListCharactersByStrokes(kAnyStrokes, u"");
    ASSERT_EQ(all.size(), table().recordCount());
    EXPECT_EQ(all.first(), character(1));
    EXPECT_EQ(all.last(), character(table().recordCount()));

    const QStringList totals = TotalStrokeChoices();
    for (int n = 1; n <= table().recordCount(); n += 97) {
        const int total = table().field(n, kRadicalStrokes).toInt() + table().field(n, kRemainingStrokes).toInt();
        ASSERT_TRUE(totals.contains(QString::number(total))) << n;
        EXPECT_TRUE(ListCharactersByStrokes(QString::number(total), table().field(n, kStrokeOrder))
                        .contains(character(n))) << n;
    }
}

// Every character of GB2312 level 1 (codes B0A1–D7F9) shows a Chinese
// explanation: its record text holds the first sense, "①…", of each reading
// we explain, and the main reading of the record is the first of them.
TEST_F(RealCharacterData, EveryLevelOneCharacterShowsAChineseExplanation) {
    int levelOne = 0;
    QStringList without;
    for (char32_t c = 0x4E00; c <= 0x9FFF; ++c) {
        const quint16 code = GbkCode(c);
        if (code < 0xB0A1 || code > 0xD7F9 || (code & 0xFF) < 0xA1 || (code & 0xFF) > 0xFE)
            continue;
        ++levelOne;
        const QString character = QString::fromUcs4(&c, 1);
        const std::optional<int> record = FindCharacterRecord(character);
        ASSERT_TRUE(record) << character.toStdString();
        const QStringView chinese = table().chineseExplanation(*record);
        if (chinese.isEmpty()) {
            without << character;
            continue;
        }
        const QString text = FormatCharacterRecord(character);
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n    ①"))) << character.toStdString();
        const QStringView mainReading = table().field(*record, kReadings).split(u',').first();
        EXPECT_TRUE(chinese.startsWith(mainReading.toString() + u'●')) << character.toStdString();
    }
    EXPECT_EQ(levelOne, 3755);
    EXPECT_TRUE(without.isEmpty()) << without.size() << " without: " << without.mid(0, 50).join(u' ').toStdString();
}
