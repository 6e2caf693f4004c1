// SPDX-License-Identifier: GPL-3.0-or-later
// The generated character records, syllables and radicals as built into the
// program: their shape, their order, how much of each field is filled, and
// checks against a second Wubi 86 table and against known characters.

#include "texts/catalogue.h"
#include "texts/gbk.h"
#include "texts/string_store.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

constexpr int kRecordsPerText = 150;
constexpr int kFields = 19;
const QString kNone = QStringLiteral("无");

// The lines of a text that ends with CR LF, without their terminators.
QStringList LinesOf(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::vector<int> CharacterTexts() {
    return ResourceStore()->numbersIn(catalogue::kCharacterFirst, catalogue::kCharacterLast);
}

// Every record, as its 19 fields, in stored order.
const std::vector<QStringList>& Records() {
    static const std::vector<QStringList> records = [] {
        std::vector<QStringList> all;
        for (int number : CharacterTexts())
            for (const QString& line : LinesOf(LoadResourceText(number)))
                all.push_back(line.split(u'\t'));
        return all;
    }();
    return records;
}

const QStringList& RecordOf(const QString& character) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        for (size_t i = 0; i < Records().size(); ++i)
            map.insert(Records()[i][0], int(i));
        return map;
    }();
    static const QStringList none;
    const auto found = index.find(character);
    return found == index.end() ? none : Records()[size_t(*found)];
}

// The readings of field 5 ("gǔ,jiǎ," in quotes).
QStringList ReadingsOf(const QStringList& record) {
    return record[4].mid(1, record[4].size() - 2).split(u',', Qt::SkipEmptyParts);
}

int FilledCount(int field) {
    int filled = 0;
    for (const QStringList& record : Records())
        filled += record[field - 1] != kNone;
    return filled;
}

}  // namespace

// The records fill the texts from 101 on without gaps, 150 a text (fewer only
// where the next record would not have fitted), every text ending with CR LF
// and every line holding 19 non-empty fields.
TEST(CharacterTexts, ConsecutiveFullTextsOfNineteenFields) {
    const std::vector<int> numbers = CharacterTexts();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front(), catalogue::kCharacterFirst);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        EXPECT_EQ(number, catalogue::kCharacterFirst + int(i));
        const QString text = LoadResourceText(number);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << number;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
        const QStringList lines = LinesOf(text);
        EXPECT_LE(lines.size(), kRecordsPerText) << number;
        if (i + 1 < numbers.size() && lines.size() < kRecordsPerText) {
            const QString next = LinesOf(LoadResourceText(numbers[i + 1])).value(0);
            EXPECT_GT(text.size() + next.size() + 2, 65535) << number << " could have held more";
        }
        for (const QString& line : lines) {
            const QStringList fields = line.split(u'\t');
            ASSERT_EQ(fields.size(), kFields) << number << ": " << line.toStdString();
            for (const QString& field : fields)
                EXPECT_FALSE(field.isEmpty()) << line.toStdString();
        }
    }
}

// Every character of U+4E00..U+9FA5 that the sources can describe has one
// record; each is a single two-byte GBK character.
TEST(CharacterRecords, OneRecordPerGbkIdeograph) {
    EXPECT_GE(Records().size(), 20890u);
    QSet<QString> seen;
    for (const QStringList& record : Records()) {
        const QString& character = record[0];
        const char32_t c = FirstCharacter(character);
        EXPECT_EQ(character.size(), 1) << character.toStdString();
        EXPECT_TRUE(c >= 0x4E00 && c <= 0x9FA5 && IsTwoByteGbk(c)) << character.toStdString();
        EXPECT_FALSE(seen.contains(character)) << character.toStdString() << " twice";
        seen.insert(character);
    }
}

// Each field has the shape the character dictionary reads.
TEST(CharacterRecords, FieldShapes) {
    struct Shape {
        int field;
        const char* pattern;
    };
    const QString reading = QStringLiteral("[a-zɑüêếềāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜńňǹḿ\\x{0300}\\x{0301}\\x{0304}\\x{030C}]+");
    const Shape shapes[] = {
        {3, "(?:[1-9]|1[0-7])"},
        {4, "(?:[0-9]|[12][0-9]|3[0-5])"},
        {6, "(?:[abcdefghjklmnopqrstuwxyz]|ch|sh|zh)"},
        {7, "[a-z]+(?:,[a-z]+)*|无"},
        {8, "[a-z;]{1,4}(?:,[a-z;]{1,4})*|无"},
        {9, "[a-y]{1,4}(?:,[a-y]{1,4})*|无"},
        {10, "[a-y]{1,4}(?:,[a-y]{1,4})*|无"},
        {11, "[0-9]{4,6}|无"},
        {12, "[0-9]{4}|无"},
        {13, "[a-z]+(?:,[a-z]+)*|无"},
        {14, "[a-z]+(?:,[a-z]+)*|无"},
        {15, "[a-z]+(?:,[a-z]+)*|无"},
        {16, "[a-z]+(?:,[a-z]+)*|无"},
        {17, "[a-z]+(?:,[a-z]+)*|无"},
        {19, "[1-5]+|无"},
    };
    std::vector<QRegularExpression> patterns;
    for (const Shape& shape : shapes)
        patterns.emplace_back(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(shape.pattern)));
    // Six readings at most, unless today's dictionaries give more.
    const QRegularExpression readings(QStringLiteral("^\"(?:%1,){1,12}\"$").arg(reading));
    for (const QStringList& record : Records()) {
        for (size_t i = 0; i < std::size(shapes); ++i)
            EXPECT_TRUE(patterns[i].match(record[shapes[i].field - 1]).hasMatch())
                << "field " << shapes[i].field << " of " << record.join(u'\t').toStdString();
        EXPECT_TRUE(readings.match(record[4]).hasMatch()) << record[4].toStdString();
        EXPECT_FALSE(record[4].contains(u'a')) << "a plain a in " << record[4].toStdString();
    }
}

// The explanation opens with the character (and its traditional form in
// full-width parentheses), and holds one "●reading●sense…●●" group per
// reading, each group after the first opening with the character again.
TEST(CharacterRecords, ExplanationGroups) {
    for (const QStringList& record : Records()) {
        const QString& character = record[0];
        const QString& explanation = record[17];
        ASSERT_TRUE(explanation.startsWith(character)) << explanation.toStdString();
        ASSERT_TRUE(explanation.endsWith(QStringLiteral("●●"))) << explanation.toStdString();
        const QStringList groups = explanation.split(QStringLiteral("●●"));
        EXPECT_TRUE(groups.last().isEmpty());
        const QString head = groups.first().section(u'●', 0, 0);
        EXPECT_TRUE(head == character || (head.startsWith(character + u'（') && head.endsWith(u'）')))
            << explanation.toStdString();
        for (qsizetype i = 1; i + 1 < groups.size(); ++i)
            EXPECT_TRUE(groups[i].startsWith(character + u'●')) << explanation.toStdString();
    }
}

// How much of each field the sources fill.
TEST(CharacterRecords, FieldCoverage) {
    struct Bar {
        int field;
        int least;
    };
    const Bar bars[] = {{9, 20890}, {10, 20800}, {11, 20800}, {12, 7000}, {13, 20800},
                        {7, 20890}, {19, 20850}};
    for (const Bar& bar : bars)
        EXPECT_GE(FilledCount(bar.field), bar.least) << "field " << bar.field;
}

// The radical list ascends by strokes; every record's radical is in it with
// the record's radical stroke count, and the records stand sorted by radical
// strokes, radical, remaining strokes.
TEST(CharacterRecords, SortedByRadicalList) {
    const QStringList radicals = LinesOf(LoadResourceText(catalogue::kRadicals));
    const QStringList strokes = LinesOf(LoadResourceText(catalogue::kRadicalStrokes));
    ASSERT_FALSE(radicals.isEmpty());
    ASSERT_EQ(radicals.size(), strokes.size());
    QHash<QString, int> position;
    for (qsizetype i = 0; i < radicals.size(); ++i) {
        EXPECT_FALSE(position.contains(radicals[i])) << radicals[i].toStdString() << " twice";
        position.insert(radicals[i], int(i));
        if (i > 0) {
            EXPECT_LE(strokes[i - 1].toInt(), strokes[i].toInt());
        }
    }
    QSet<QString> used;
    std::tuple<int, int, int> previous{0, 0, 0};
    for (const QStringList& record : Records()) {
        ASSERT_TRUE(position.contains(record[1])) << record[1].toStdString();
        const int at = position.value(record[1]);
        EXPECT_EQ(record[2], strokes[at]) << record[0].toStdString();
        const std::tuple<int, int, int> key{record[2].toInt(), at, record[3].toInt()};
        EXPECT_LE(previous, key) << record[0].toStdString();
        previous = key;
        used.insert(record[1]);
    }
    EXPECT_EQ(used.size(), radicals.size()) << "a radical of the list files no character";
}

// The syllable list holds every reading of every record once, tone-marked,
// with ɑ for an a that carries no mark.
TEST(CharacterRecords, SyllableListMatchesReadings) {
    const QStringList syllables = LinesOf(LoadResourceText(catalogue::kSyllables));
    ASSERT_FALSE(syllables.isEmpty());
    const QSet<QString> listed(syllables.begin(), syllables.end());
    EXPECT_EQ(listed.size(), syllables.size()) << "a syllable listed twice";
    QSet<QString> used;
    for (const QStringList& record : Records())
        for (const QString& reading : ReadingsOf(record)) {
            EXPECT_TRUE(listed.contains(reading)) << reading.toStdString();
            used.insert(reading);
        }
    EXPECT_EQ(used, listed);
    for (const QString& syllable : syllables) {
        EXPECT_EQ(syllable, syllable.toLower());
        EXPECT_FALSE(syllable.contains(u'a')) << syllable.toStdString();
    }
}

// A record never contradicts itself: its stroke order has as many strokes as
// its stroke counts add up to.
TEST(CharacterRecords, StrokeOrderMatchesStrokeCounts) {
    QStringList differing;
    for (const QStringList& record : Records())
        if (record[18] != kNone && record[18].size() != record[2].toInt() + record[3].toInt())
            differing << record[0];
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u' ').toStdString();
}

// The Wubi 86 codes agree with a second table of the same scheme, the
// jidian86 table of ibus-table-wubi.
TEST(CharacterRecords, Wubi86AgreesWithSecondTable) {
    const QString database = QStringLiteral("/usr/share/ibus-table/tables/wubi-jidian86.db");
    ASSERT_TRUE(QFile::exists(database)) << "ibus-table-wubi is not installed: run the set-up";
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-separator"), QStringLiteral("\t"), database,
                  QStringLiteral("SELECT phrase, tabkeys FROM phrases WHERE length(phrase) = 1")});
    ASSERT_TRUE(sqlite.waitForFinished(60000)) << "sqlite3 (Debian package sqlite3) did not run";
    QHash<QString, QSet<QString>> codes;
    for (const QString& line : QString::fromUtf8(sqlite.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 2)
            codes[fields[0]].insert(fields[1]);
    }
    ASSERT_GT(codes.size(), 20000);
    int compared = 0;
    int agreeing = 0;
    for (const QStringList& record : Records()) {
        if (record[8] == kNone || !codes.contains(record[0]))
            continue;
        ++compared;
        bool all = true;
        for (const QString& code : record[8].split(u','))
            all = all && codes[record[0]].contains(code);
        agreeing += all;
    }
    EXPECT_GE(compared, 20800);
    EXPECT_GE(agreeing, compared * 99 / 100);
}

namespace {

struct Known {
    const char* character;
    int field;
    const char* value;
};

// Known fields of a few characters, where the sources agree with the
// dictionaries; readings and pinyin codes are checked as "holds this one".
constexpr Known kKnown[] = {
    {"贾", 2, "贝"}, {"贾", 3, "4"}, {"贾", 4, "6"}, {"贾", 5, "gǔ"}, {"贾", 5, "jiǎ"},
    {"贾", 6, "j"}, {"贾", 7, "jia"}, {"贾", 7, "gu"}, {"贾", 8, "jw"}, {"贾", 8, "gu"},
    {"贾", 9, "smu"}, {"贾", 10, "smu"},
    {"贾", 11, "10802"}, {"贾", 12, "6328"}, {"贾", 13, "fjlo,fl"}, {"贾", 19, "1252212534"},
    {"啊", 9, "kbs,kbsk"}, {"啊", 5, "ā"}, {"啊", 5, "ɑ"}, {"啊", 6, "a"},
    {"兙", 5, "shíkè"}, {"兙", 8, "uike"}, {"胊", 2, "月"}, {"腎", 2, "月"}, {"這", 6, "zh"},
    {"卝", 5, "guàn"}, {"卝", 9, "gjgd"}, {"卝", 10, "hghg"}, {"卝", 19, "2121"},
    {"彼", 9, "thc,thcy"}, {"彼", 12, "1764"},
    {"国", 2, "囗"}, {"国", 3, "3"}, {"国", 4, "5"}, {"国", 12, "0948"},
    {"河", 2, "氵"}, {"泉", 2, "水"}, {"情", 2, "忄"}, {"想", 2, "心"}, {"热", 2, "灬"},
    {"双", 8, "ud"}, {"穷", 8, "qs"}, {"略", 8, "lt"}, {"昂", 8, "ah"}, {"水", 8, "uv"},
    {"饿", 8, "ee"}, {"装", 8, "vd"}, {"女", 7, "nv"},
};

class KnownRecord : public testing::TestWithParam<Known> {};

}  // namespace

TEST_P(KnownRecord, HoldsValue) {
    const Known known = GetParam();
    const QString character = QString::fromUtf8(known.character);
    const QStringList& record = RecordOf(character);
    ASSERT_EQ(record.size(), kFields) << known.character << " has no record";
    const QString value = QString::fromUtf8(known.value);
    if (known.field == 5)
        EXPECT_TRUE(ReadingsOf(record).contains(value)) << record[4].toStdString();
    else if (known.field == 7 || known.field == 8)
        EXPECT_TRUE(record[known.field - 1].split(u',').contains(value)) << record[known.field - 1].toStdString();
    else
        EXPECT_EQ(record[known.field - 1], value);
}

INSTANTIATE_TEST_SUITE_P(Characters, KnownRecord, testing::ValuesIn(kKnown),
                         [](const testing::TestParamInfo<Known>& info) {
                             return "case" + std::to_string(info.index) + "_field" +
                                    std::to_string(info.param.field);
                         });

// The main reading comes first; 贾 is the simplified form of 賈 and its
// explanation says so.
TEST(CharacterRecords, MainReadingFirstAndTraditionalForm) {
    EXPECT_TRUE(RecordOf(QStringLiteral("贾")).value(4).startsWith(QStringLiteral("\"jiǎ,")));
    EXPECT_TRUE(RecordOf(QStringLiteral("的")).value(4).startsWith(QStringLiteral("\"de,")));
    EXPECT_TRUE(RecordOf(QStringLiteral("贾")).value(17).startsWith(QStringLiteral("贾（賈）●jiǎ●")));
    EXPECT_TRUE(RecordOf(QStringLiteral("彼")).value(17).startsWith(QStringLiteral("彼●bǐ●")));
}

// The main reading is the mainland's standard one where the sources' first
// reading is Taiwan's or an old one, and a modern reading is never dropped
// for a historical one.
TEST(CharacterRecords, MainlandReadingsFirst) {
    const std::pair<const char*, const char*> mainReadings[] = {
        {"迹", "jì"}, {"绩", "jì"}, {"脊", "jǐ"}, {"框", "kuàng"}, {"帧", "zhēn"}, {"卓", "zhuó"},
        {"驯", "xùn"}, {"茄", "qié"}, {"罗", "luó"}, {"啥", "shá"}, {"贾", "jiǎ"}, {"的", "de"}};
    for (const auto& [character, reading] : mainReadings) {
        const QStringList readings = ReadingsOf(RecordOf(QString::fromUtf8(character)));
        ASSERT_FALSE(readings.isEmpty()) << character;
        EXPECT_EQ(readings.first(), QString::fromUtf8(reading)) << character;
    }
    EXPECT_TRUE(ReadingsOf(RecordOf(QStringLiteral("那"))).contains(QStringLiteral("nèi")));
}
