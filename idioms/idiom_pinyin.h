// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/pinyin.h"

#include <QStringView>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace velundo {

// The readings of the idiom records in plain letters with their tones, for
// finding idioms by typed pinyin. A reading matches when the typed letters,
// split at any place the reader did not fix, give in turn the beginnings of
// its first syllables: "bbjs", "bibijieshi", "bi bi jie", "bibij" and
// "bi3bi3" all match bǐ bǐ jiē shì. A tone (mark or digit) must agree; a
// tone digit also closes a whole syllable ("jia3" is jiǎ, not jiǎn). A space
// or apostrophe closes a syllable, or the beginning of one unless the letters
// before it spell a syllable of two letters or more on their own: "xi'an" is
// xī ān (not xiān, not xiāng ān), "b j" is b… j….
class IdiomPinyinIndex {
public:
    // Adds a record: `line` says where it stands, `reading` is its pinyin
    // field (syllables separated by spaces; "，" and other tokens without
    // letters are left out).
    void add(qsizetype line, QStringView reading);

    struct Found {
        std::vector<qsizetype> whole;       // the typed pinyin covers every syllable
        std::vector<qsizetype> beginnings;  // it covers the first syllables only
    };
    // The records `typed` matches, in the order added: every one that it
    // covers whole, and the first `limit` of the others.
    Found find(const TypedPinyin& typed, qsizetype limit) const;

private:
    struct Syllable {
        quint32 start;   // in letters_
        quint8 length;
        quint8 tone;
    };
    struct Record {
        qsizetype line;
        quint32 firstSyllable;
        quint32 syllableCount;
    };
    enum class Match { kNone, kBeginning, kWhole };

    // `letters` are the typed letters alone.
    Match match(const TypedPinyin& typed, const std::string& letters, const Record& record) const;

    std::string letters_;   // every syllable's letters, one after another
    // The spellings of the syllables (see Spelling() in the source), each once.
    std::unordered_set<quint32> spellings_;
    // Syllables are at most this long ("zhuang"); longer tokens are left out.
    static constexpr size_t kLongestSyllable = 6;
    std::vector<Syllable> syllables_;
    std::vector<Record> records_;
    // Records by the first letter of their reading ('a' to 'z').
    std::array<std::vector<quint32>, 26> recordsByFirstLetter_;
};

}  // namespace velundo
