// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <vector>

// Pinyin as the data writes it and as a reader types it, reduced to plain
// letters so that the two can be compared: the dictionaries store tone marks
// ("jiǎ", "lǜ", "ɑ" for an a without a mark), readers type letters a to z,
// v or ü for ü, and maybe a tone.
namespace velundo {

// The tone of a syllable: 1 to 4, or kNeutralTone for a syllable without a
// tone mark.
inline constexpr int kNeutralTone = 5;

struct PlainSyllable {
    QString letters;           // lower-case a to z, "v" for ü
    int tone = kNeutralTone;   // 1 to 4 or kNeutralTone
};

// A stored syllable reduced to plain letters and its tone: "jiǎ" -> jia 3,
// "lǜ" -> lv 4, "ɑ" -> a (neutral), "Bā" -> ba 1, "ń" -> n 2. Tone marks may
// stand on the letter or follow it as combining marks. Characters that are no
// Latin letters are left out.
PlainSyllable SplitTone(QStringView syllable);

// SplitTone without a string of its own, for reading many syllables: appends
// the plain letters to `letters` and gives the tone.
int AppendPlainLetters(QStringView syllable, std::string& letters);

// What a reader said about one typed letter.
struct TypedLetter {
    char letter = 0;   // 'a' to 'z', 'v' for ü
    // The tone a mark on this letter gives its syllable; 0 when unmarked.
    quint8 tone = 0;
    // What follows the letter: kRunsOn (nothing said), kSyllableBreak (a
    // space or apostrophe: a syllable, whole or begun, ends here), or a tone
    // digit 1 to 5 (a whole syllable of that tone ends here).
    quint8 end = 0;
};
inline constexpr quint8 kRunsOn = 0;
inline constexpr quint8 kSyllableBreak = 6;

// Typed pinyin, one entry a letter.
using TypedPinyin = std::vector<TypedLetter>;

// Reads pinyin as typed: letters in either case ("v" and "ü" for ü), tone
// marks or a tone digit after a syllable (1 to 4; 5 or 0 for the neutral
// tone), syllables run together or separated by spaces or apostrophes:
// "bbjs", "bibijieshi", "bi bi jie", "bi3bi3", "bǐ bǐ", "xi'an", "lv", "lü".
// None when the text holds no letter or anything else (Chinese characters,
// other digits, a digit that follows no letter, punctuation).
std::optional<TypedPinyin> ParseTypedPinyin(QStringView text);

// Typed pinyin that names one syllable: its letters and the tone, 0 when
// none was given. "jia" -> jia any tone; "jia3", "jiǎ" -> jia 3; "lv", "lü"
// -> lv any tone; "a5", "ɑ" -> a neutral. None for more than one syllable
// ("xi'an", "jia3jia") or marks that disagree.
struct TypedSyllable {
    QString letters;
    int tone = 0;
};
std::optional<TypedSyllable> ParseTypedSyllable(QStringView text);

}  // namespace velundo
