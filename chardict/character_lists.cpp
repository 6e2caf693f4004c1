// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_lists.h"

#include "chardict/character_table.h"
#include "texts/pinyin.h"

#include <set>

namespace velundo {

namespace {

// The letter under a tone mark or other diacritic, lower case; ɑ is a.
QChar BaseLetter(QChar c) {
    while (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().at(0);
    if (c == u'ɑ')
        return u'a';
    return c.toLower();
}

std::optional<int> WholeNumber(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int TotalStrokes(const CharacterTable& table, int record) {
    return WholeNumber(table.field(record, kRadicalStrokes)).value_or(0)
           + WholeNumber(table.field(record, kRemainingStrokes)).value_or(0);
}

bool HasUnfiledRecords(const CharacterTable& table) {
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (table.field(n, kRadical) == kNoRadical)
            return true;
    }
    return false;
}

}  // namespace

const QStringList& PinyinInitials() {
    static const QStringList initials = QStringLiteral(
        "a b c ch d e f g h j k l m n o p q r s sh t w x y z zh").split(u' ');
    return initials;
}

QStringList ListSyllablesForInitial(QStringView initial) {
    const bool retroflex = initial == u"ch" || initial == u"sh" || initial == u"zh";
    const bool flat = initial == u"c" || initial == u"s" || initial == u"z";
    if (initial.size() != 1 && !retroflex)
        return {};
    const CharacterTable& table = Characters();
    QStringList syllables;
    for (int k = 1; k <= table.syllableCount(); ++k) {
        const QStringView s = table.syllable(k);
        if (BaseLetter(s[0]) != initial[0])
            continue;
        const bool followedByH = s.size() > 1 && s[1] == u'h';
        if ((retroflex && !followedByH) || (flat && followedByH))
            continue;
        syllables << s.toString();
    }
    return syllables;
}

QString PinyinSortKey(QStringView syllable) {
    const PlainSyllable plain = SplitTone(syllable);
    return plain.letters + QChar(u'0' + plain.tone) + u'|' + syllable.toString();
}

QStringList ListCharactersForSyllable(QStringView syllable) {
    const CharacterTable& table = Characters();
    QStringList characters;
    if (syllable.isEmpty())
        return characters;
    for (int n = 1; n <= table.recordCount(); ++n) {
        for (QStringView reading : table.field(n, kReadings).tokenize(u',')) {
            if (reading == syllable) {
                characters << table.field(n, kCharacter).toString();
                break;
            }
        }
    }
    return characters;
}

QStringList RadicalStrokeChoices() {
    const CharacterTable& table = Characters();
    std::set<int> counts;
    for (int k = 1; k <= table.radicalCount(); ++k) {
        if (const auto count = WholeNumber(table.radical(k).strokes))
            counts.insert(*count);
    }
    QStringList choices;
    if (HasUnfiledRecords(table))
        choices << QStringLiteral("0");
    for (int count : counts)
        choices << QString::number(count);
    return choices;
}

QStringList ListRadicalsForStrokes(QStringView strokes) {
    const CharacterTable& table = Characters();
    QStringList radicals;
    // Characters filed under no radical are found as if it were a radical
    // of no strokes.
    if (strokes == u"0" && HasUnfiledRecords(table))
        radicals << kNoRadical;
    for (int k = 1; k <= table.radicalCount(); ++k) {
        const RadicalEntry entry = table.radical(k);
        if (!entry.radical.isEmpty() && entry.strokes == strokes)
            radicals << entry.radical.toString();
    }
    return radicals;
}

RadicalCharacters ListCharactersForRadical(QStringView radical) {
    const CharacterTable& table = Characters();
    RadicalCharacters result;
    std::set<int> counts;
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (table.field(n, kRadical) != radical)
            continue;
        result.characters << table.field(n, kCharacter).toString();
        if (const auto count = WholeNumber(table.field(n, kRemainingStrokes)); count && *count >= 0)
            counts.insert(*count);
    }
    for (int count : counts)
        result.remainingStrokes << QString::number(count);
    return result;
}

QStringList ListCharactersForRadicalAndStrokes(QStringView radical, QStringView remainingStrokes) {
    const CharacterTable& table = Characters();
    QStringList characters;
    for (int n = 1; n <= table.recordCount(); ++n) {
        if (table.field(n, kRadical) == radical && table.field(n, kRemainingStrokes) == remainingStrokes)
            characters << table.field(n, kCharacter).toString();
    }
    return characters;
}

QStringList TotalStrokeChoices() {
    std::set<int> totals;
    for (int total = 1; total <= 36; ++total)
        totals.insert(total);
    totals.insert(39);
    const CharacterTable& table = Characters();
    for (int n = 1; n <= table.recordCount(); ++n)
        totals.insert(TotalStrokes(table, n));
    QStringList choices;
    for (int total : totals)
        choices << QString::number(total);
    return choices << kAnyStrokes;
}

QStringList ListCharactersByStrokes(QStringView total, QStringView prefix) {
    const bool anyTotal = total == kAnyStrokes;
    const std::optional<int> wanted = WholeNumber(total);
    QStringList characters;
    if (!anyTotal && !wanted)
        return characters;
    const CharacterTable& table = Characters();
    for (int n = 1; n <= table.recordCount(); ++n) {
        if ((anyTotal || TotalStrokes(table, n) == *wanted)
            && table.field(n, kStrokeOrder).startsWith(prefix))
            characters << table.field(n, kCharacter).toString();
    }
    return characters;
}

}  // namespace velundo
