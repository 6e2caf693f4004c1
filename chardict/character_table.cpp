// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_table.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"

#include <memory>

namespace velundo {

namespace {

constexpr int kTabsPerRecord = kCharacterFieldCount - 1;

// The readings as the record line stores them, "\"gǔ,jià,jiǎ,\"", without the
// quotes and the comma after the last reading.
QStringView BareReadings(QStringView readings) {
    if (readings.startsWith(u'"'))
        readings = readings.sliced(1);
    if (readings.endsWith(u'"'))
        readings.chop(1);
    if (readings.endsWith(u','))
        readings.chop(1);
    return readings;
}

std::unique_ptr<CharacterTable>& ProgramTable() {
    static std::unique_ptr<CharacterTable> table;
    return table;
}

}  // namespace

CharacterTable CharacterTable::Load() {
    CharacterTable table;
    const StringStore* store = ResourceStore();
    if (!store)
        return table;
    for (int number : store->numbersIn(catalogue::kCharacterFirst, catalogue::kCharacterLast))
        table.readRecords(number, table.keep(LoadResourceText(number)));

    // Nearly every character is one UTF-16 unit: those are indexed by their
    // code, the few others by hash.
    table.singleUnitIndex_.assign(0x10000, 0);
    for (int n = table.recordCount(); n >= 1; --n) {   // the first record of a character wins
        const QStringView character = table.field(n, kCharacter);
        if (character.size() == 1)
            table.singleUnitIndex_[character[0].unicode()] = n;
        else
            table.index_.insert(character, n);
    }

    table.readChineseExplanations();

    ForEachLine(table.keepText(catalogue::kSyllables), [&](QStringView line) {
        if (!line.isEmpty())
            table.syllables_.push_back(line);
    });

    // Radical k stands on line k of one text, its stroke count on line k of
    // the other.
    std::vector<QStringView> radicals;
    std::vector<QStringView> strokes;
    ForEachLine(table.keepText(catalogue::kRadicals),
                [&](QStringView line) { radicals.push_back(line); });
    ForEachLine(table.keepText(catalogue::kRadicalStrokes),
                [&](QStringView line) { strokes.push_back(line); });
    if (radicals.size() != strokes.size())
        table.problems_ << QStringLiteral("text %1 has %2 radicals but text %3 has %4 stroke counts")
                               .arg(catalogue::kRadicals).arg(radicals.size())
                               .arg(catalogue::kRadicalStrokes).arg(strokes.size());
    for (size_t k = 0; k < radicals.size(); ++k)
        table.radicals_.push_back({radicals[k], k < strokes.size() ? strokes[k] : QStringView()});
    return table;
}

void CharacterTable::readChineseExplanations() {
    chineseExplanations_.assign(records_.size(), QStringView());
    const StringStore* store = ResourceStore();
    for (int number : store->numbersIn(catalogue::kChineseExplanationsFirst, catalogue::kChineseExplanationsLast)) {
        int lineNumber = 0;
        ForEachLine(keep(LoadResourceText(number)), [&](QStringView line) {
            ++lineNumber;
            const qsizetype tab = line.indexOf(u'\t');
            const std::optional<int> record = tab > 0 ? find(line.first(tab)) : std::nullopt;
            if (!record) {
                problems_ << QStringLiteral("text %1, line %2: no character with a record").arg(number).arg(lineNumber);
                return;
            }
            chineseExplanations_[size_t(*record - 1)] = line.sliced(tab + 1);
        });
    }
}

QStringView CharacterTable::chineseExplanation(int record) const {
    if (record < 1 || size_t(record) > chineseExplanations_.size())
        return {};
    return chineseExplanations_[size_t(record - 1)];
}

QStringView CharacterTable::keep(QString text) {
    // The views stay valid when the vector grows: a QString that moves keeps
    // its buffer.
    texts_.push_back(std::move(text));
    return texts_.back();
}

QStringView CharacterTable::keepText(int number) {
    if (!HasResourceText(number)) {
        problems_ << QStringLiteral("text %1 is missing").arg(number);
        return {};
    }
    return keep(LoadResourceText(number));
}

void CharacterTable::readRecords(int number, QStringView text) {
    // One pass over the text, the hot spot of loading: lines end at LF (a CR
    // before it is dropped), and the first TABs of each line are noted.
    const QChar* const end = text.data() + text.size();
    const QChar* line = text.data();
    int lineNumber = 1;
    Record record{};
    int tabs = 0;
    for (const QChar* p = line;; ++p) {
        if (p == end || *p == u'\n') {
            const QChar* stop = p > line && p[-1] == u'\r' ? p - 1 : p;
            if (p != end || stop != line)   // the empty rest after a final line break is no line
                addRecord(number, lineNumber, QStringView(line, stop), record, tabs);
            if (p == end)
                return;
            line = p + 1;
            tabs = 0;
            ++lineNumber;
        } else if (*p == u'\t' && tabs < kTabsPerRecord) {
            record.tabs[size_t(tabs++)] = quint16(p - line);
        }
    }
}

void CharacterTable::addRecord(int number, int lineNumber, QStringView line, Record record, int tabs) {
    if (tabs < kTabsPerRecord || record.tabs[0] == 0) {
        problems_ << QStringLiteral("text %1, line %2: %3")
                         .arg(number).arg(lineNumber)
                         .arg(line.isEmpty() ? QStringLiteral("empty line")
                              : tabs < kTabsPerRecord
                                  ? QStringLiteral("%1 fields instead of %2").arg(tabs + 1).arg(kCharacterFieldCount)
                                  : QStringLiteral("no character"));
        return;
    }
    record.line = line.data();
    record.length = quint16(line.size());
    records_.push_back(record);
}

QStringView CharacterTable::field(int record, int field) const {
    if (record < 1 || record > recordCount() || field < 1 || field > kCharacterFieldCount)
        return {};
    const Record& r = records_[size_t(record - 1)];
    const qsizetype begin = field == 1 ? 0 : r.tabs[size_t(field - 2)] + 1;
    const qsizetype end = field == kCharacterFieldCount ? r.length : r.tabs[size_t(field - 1)];
    const QStringView text(r.line + begin, end - begin);
    return field == kReadings ? BareReadings(text) : text;
}

std::optional<int> CharacterTable::find(QStringView character) const {
    if (character.size() == 1) {
        const int n = singleUnitIndex_.empty() ? 0 : singleUnitIndex_[character[0].unicode()];
        return n ? std::optional<int>(n) : std::nullopt;
    }
    const auto it = index_.constFind(character);
    if (character.isEmpty() || it == index_.constEnd())
        return std::nullopt;
    return *it;
}

QStringView CharacterTable::syllable(int entry) const {
    if (entry < 1 || entry > syllableCount())
        return {};
    return syllables_[size_t(entry - 1)];
}

RadicalEntry CharacterTable::radical(int entry) const {
    if (entry < 1 || entry > radicalCount())
        return {};
    return radicals_[size_t(entry - 1)];
}

const CharacterTable& Characters() {
    static const CharacterTable empty;
    const auto& table = ProgramTable();
    return table ? *table : empty;
}

void LoadCharacterTable() {
    ProgramTable() = std::make_unique<CharacterTable>(CharacterTable::Load());
}

bool IsCharacterTableLoaded() { return Characters().recordCount() > 0; }

void UnloadCharacterTable() { ProgramTable().reset(); }

std::optional<int> FindCharacterRecord(QStringView character) {
    return Characters().find(character);
}

}  // namespace velundo
