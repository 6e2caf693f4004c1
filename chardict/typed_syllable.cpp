// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/typed_syllable.h"

#include "chardict/character_lists.h"
#include "chardict/character_table.h"
#include "texts/pinyin.h"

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

}  // namespace

QStringList SyllablesNamedBy(QStringView typed) {
    const CharacterTable& table = Characters();
    for (int k = 1; k <= table.syllableCount(); ++k) {
        if (table.syllable(k) == typed)
            return {typed.toString()};
    }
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
    const CharacterTable& table = Characters();
    for (int n = 1; n <= table.recordCount(); ++n) {
        for (QStringView reading : table.field(n, kReadings).tokenize(u',')) {
            if (syllables.contains(reading)) {
                characters << table.field(n, kCharacter).toString();
                break;
            }
        }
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
