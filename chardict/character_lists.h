// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The lists the character lookup screen fills, built from the program's
// character table. Each scans the data in stored order and lists results in
// that order.
namespace velundo {

// The total stroke count that matches every record.
inline const QString kAnyStrokes = QStringLiteral("任意");

// The initials offered for the pinyin search, in their fixed order.
const QStringList& PinyinInitials();

// The syllables of `initial`, in syllable-list order. The first letter is
// compared without its tone mark (ɑ counts as a): "a" takes "á", "ɑi"; "o"
// takes "ó", "òu"; "n" takes "ń". "c", "s" and "z" take no syllable that
// goes on with "h"; "ch", "sh" and "zh" take just those.
QStringList ListSyllablesForInitial(QStringView initial);

// A key that sorts syllables alphabetically, then by tone (ā á ǎ à, then the
// neutral tone): "bā" < "bɑ" < "bāi"; ü sorts apart from u.
QString PinyinSortKey(QStringView syllable);

// The characters that have `syllable` among their readings, each once.
QStringList ListCharactersForSyllable(QStringView syllable);

// The stroke counts offered for the radical search: those of the radical
// list, ascending, after "0" when records are filed under no radical.
QStringList RadicalStrokeChoices();

// The radicals with `strokes` strokes (text compared exactly), in radical-list
// order; "0" gives "难检字" when records are filed under it.
QStringList ListRadicalsForStrokes(QStringView strokes);

struct RadicalCharacters {
    QStringList characters;        // in record order
    QStringList remainingStrokes;  // every remaining stroke count among them, ascending
};

// The characters filed under `radical` and their remaining stroke counts.
RadicalCharacters ListCharactersForRadical(QStringView radical);

// The characters filed under `radical` with `remainingStrokes` strokes
// besides it (both texts compared exactly).
QStringList ListCharactersForRadicalAndStrokes(QStringView radical, QStringView remainingStrokes);

// The total stroke counts offered for the stroke search: 1 to 36 and 39, and
// any other total found in the data, ascending, then "任意".
QStringList TotalStrokeChoices();

// The characters with `total` strokes in all ("任意": any total) whose stroke
// order begins with `prefix`. A total that is neither a whole number nor
// "任意" matches nothing.
QStringList ListCharactersByStrokes(QStringView total, QStringView prefix);

}  // namespace velundo
