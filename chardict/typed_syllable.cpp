// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/typed_syllable.h"

#include "chardict/character_lists.h"
#include "chardict/character_table.h"
#include "texts/pinyin.h"

#include <vector>

namespace velundo {

namespace {

// The initial that `letters` (plain pinyin letters) begin with, or empty.
QString InitialOf(const QString& letters) {
    for (const QString& initial : PinyinInitials()) {
        if (initial.size() == 2 && letters.startsWith(initial))
            return initial;
    }
    const QString first = letters.left(1);
    return PinyinInitials().contains(first) ? first : QString();
}

// The first code units of some syllables, each once.
class FirstUnits {
public:
    explicit FirstUnits(const QStringList& syllables) {
        for (const QString& syllable : syllables) {
            if (!syllable.isEmpty() && !contains(syllable.front()))
                units_.push_back(syllable.front().unicode());
        }
    }
    bool contains(QChar c) const {
        for (char16_t unit : units_) {
            if (unit == c.unicode())
                return true;
        }
        return false;
    }

private:
    std::vector<char16_t> units_;
};

// Whether one of the comma-separated `readings` is among `syllables`. Only
// a reading that begins as one of them does is compared whole: one pass over
// the characters for most records.
bool HasReading(QStringView readings, const QStringList& syllables, const FirstUnits& firstUnits) {
    const qsizetype size = readings.size();
    for (qsizetype start = 0; start < size; ++start) {
        if ((start > 0 && readings[start - 1] != u',') || !firstUnits.contains(readings[start]))
            continue;
        qsizetype end = start;
        while (end < size && readings[end] != u',')
            ++end;
        const QStringView reading = readings.sliced(start, end - start);
        for (const QString& syllable : syllables) {
            if (reading == syllable)
                return true;
        }
        start = end;
    }
    return false;
}

}  // namespace

QStringList SyllablesNamedBy(QStringView typed) {
    const CharacterTable& table = Characters();
    QStringList syllables;
    const std::optional<TypedSyllable> wanted = ParseTypedSyllable(typed);
    if (!wanted)
        return syllables;
    for (int k = 1; k <= table.syllableCount(); ++k) {
        const PlainSyllable plain = SplitTone(table.syllable(k));
        if (plain.letters == wanted->letters && (!wanted->tone || plain.tone == wanted->tone))
            syllables << table.syllable(k).toString();
    }
    return syllables;
}

QStringList ListCharactersForTypedSyllable(QStringView typed) {
    const QStringList syllables = SyllablesNamedBy(typed);
    QStringList characters;
    if (syllables.isEmpty())
        return characters;
    const FirstUnits firstUnits(syllables);
    const CharacterTable& table = Characters();
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (HasReading(table.field(n, kReadings), syllables, firstUnits))
            characters << table.field(n, kCharacter).toString();
    }
    return characters;
}

std::optional<SyllableChoice> ChooseTypedSyllable(QStringView typed) {
    const std::optional<TypedPinyin> letters = ParseTypedPinyin(typed);
    const std::optional<TypedSyllable> wanted = ParseTypedSyllable(typed);
    if (!letters || !wanted)
        return std::nullopt;
    SyllableChoice choice{InitialOf(wanted->letters), QString()};
    if (choice.initial.isEmpty())
        return std::nullopt;
    const QStringList syllables = ListSyllablesForInitial(choice.initial);
    if (syllables.isEmpty() && wanted->letters == choice.initial)
        return choice;
    // A tone digit closes the syllable; a tone mark or none leaves it open.
    const bool whole = letters->back().end >= 1 && letters->back().end <= kNeutralTone;
    QString bestKey;
    for (const QString& syllable : syllables) {
        const PlainSyllable plain = SplitTone(syllable);
        const bool lettersFit = whole ? plain.letters == wanted->letters : plain.letters.startsWith(wanted->letters);
        if (!lettersFit || (wanted->tone && plain.tone != wanted->tone))
            continue;
        const QString key = PinyinSortKey(syllable);
        if (choice.syllable.isEmpty() || key < bestKey) {
            choice.syllable = syllable;
            bestKey = key;
        }
    }
    if (choice.syllable.isEmpty())
        return std::nullopt;
    return choice;
}

}  // namespace velundo
