// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QHash>
#include <array>
#include <optional>
#include <vector>

namespace velundo {

// The fields of a character record, numbered as they stand in a record line
// (19 fields separated by TABs; "无" in a code field means no code).
enum CharacterField : int {
    kCharacter = 1,        // the character itself
    kRadical,              // the radical it is filed under, or "难检字"
    kRadicalStrokes,       // strokes of the radical
    kRemainingStrokes,     // strokes besides the radical
    kReadings,             // pinyin readings with tone marks, "gǔ,jià,jiǎ"
    kInitial,              // initial of the main reading
    kFullPinyin,           // 全拼
    kDoublePinyin,         // 双拼
    kWubi86,               // 五笔型86
    kWubi98,               // 五笔型98
    kFourCorner,           // 四角号码
    kTelegraph,            // 电报码
    kZheng,                // 郑码
    kDao,                  // 导码
    kTaikong,              // 太空码
    kTaiji,                // 太极码
    kRadicalMethod,        // 部首输入
    kExplanation,          // items separated by "●"
    kStrokeOrder,          // one digit 1-5 per stroke
};
inline constexpr int kCharacterFieldCount = 19;

// The label of records filed under no radical.
inline const QString kNoRadical = QStringLiteral("难检字");

struct RadicalEntry {
    QStringView radical;
    QStringView strokes;   // decimal stroke count
};

// The character records, the pinyin syllables and the radicals, read from the
// text store. Every field is a view into the store's UTF-16 (the texts are
// kept alive here), so loading copies no text.
class CharacterTable {
public:
    // Reads every character text present in the catalogue's range, in number
    // order and all of its lines, then the Chinese explanations, the
    // syllables and the radicals with their stroke counts. Lines that cannot be read are left out and listed
    // in problems().
    static CharacterTable Load();

    int recordCount() const { return int(records_.size()); }

    // Field `field` (1-19) of record `record` (1-recordCount()); an empty
    // view outside those ranges. The readings come without the quotes and the
    // comma after the last reading that the record line carries.
    QStringView field(int record, int field) const;

    // The first record whose character field is `character`, or none.
    std::optional<int> find(QStringView character) const;

    // The Chinese explanation of record `record`: per reading
    // "reading●①sense●②sense…", readings separated by TAB; empty when the
    // character has none.
    QStringView chineseExplanation(int record) const;

    int syllableCount() const { return int(syllables_.size()); }
    // Syllable `entry` (1-syllableCount()), or an empty view.
    QStringView syllable(int entry) const;

    int radicalCount() const { return int(radicals_.size()); }
    // Radical `entry` (1-radicalCount()), or two empty views.
    RadicalEntry radical(int entry) const;

    // One line per record or list line the loader could not read, naming the
    // text number and the line; empty for sound data.
    const QStringList& problems() const { return problems_; }

private:
    // A record line: where it starts, where its first 18 TABs stand and how
    // long it is (a text holds at most 65,535 code units, so 16 bits do).
    struct Record {
        const QChar* line;
        std::array<quint16, kCharacterFieldCount - 1> tabs;
        quint16 length;
    };

    // Keeps `text` for the lifetime of the table; gives a view of it.
    QStringView keep(QString text);
    // Keeps text `number` of the store; a missing text is a problem.
    QStringView keepText(int number);
    // Reads the record lines of `text`, text `number` of the store.
    void readRecords(int number, QStringView text);
    // Keeps line `lineNumber` of text `number` as a record when `tabs` (the
    // number of TABs noted in `record`) make it one; else names the problem.
    void addRecord(int number, int lineNumber, QStringView line, Record record, int tabs);
    // Reads the texts of Chinese explanations, one line a character.
    void readChineseExplanations();

    std::vector<QString> texts_;   // keeps the store's texts the views point into
    std::vector<Record> records_;
    std::vector<int> singleUnitIndex_;   // record number by UTF-16 unit, 0 = none
    QHash<QStringView, int> index_;      // characters of more than one unit
    std::vector<QStringView> chineseExplanations_;   // by record number − 1
    std::vector<QStringView> syllables_;
    std::vector<RadicalEntry> radicals_;
    QStringList problems_;
};

// The program's character table: empty until LoadCharacterTable().
const CharacterTable& Characters();

// Fills the program's character table from the program's text store.
void LoadCharacterTable();

// Whether the program's character table holds any record.
bool IsCharacterTableLoaded();

// Empties the program's character table (for tests that change the store).
void UnloadCharacterTable();

// The number of the first record of the program's table whose character is
// `character` (one character), or none; none for an empty text.
std::optional<int> FindCharacterRecord(QStringView character);

}  // namespace velundo
