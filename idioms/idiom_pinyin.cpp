// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/idiom_pinyin.h"

#include <bit>
#include <cstdint>

namespace velundo {

namespace {

// Typed pinyin longer than this matches no reading: the longest idiom reads
// fewer letters.
constexpr size_t kMaxTypedLetters = 128;

// A set of places in the typed letters, 0 to kMaxTypedLetters.
class PlaceSet {
public:
    void add(size_t place) { words_[place / 64] |= std::uint64_t(1) << (place % 64); }
    bool empty() const { return !(words_[0] | words_[1] | words_[2]); }
    template <typename Each>
    void forEach(Each each) const {
        for (size_t w = 0; w < words_.size(); ++w) {
            for (std::uint64_t bits = words_[w]; bits; bits &= bits - 1)
                each(w * 64 + size_t(std::countr_zero(bits)));
        }
    }

private:
    std::array<std::uint64_t, 3> words_{};
};

bool IsToneDigit(quint8 end) { return end >= 1 && end <= kNeutralTone; }

// Letters a to z (and v), five bits each: a syllable of up to six letters
// as one number.
quint32 Spelling(std::string_view letters) {
    quint32 packed = 0;
    for (char letter : letters)
        packed = packed << 5 | quint32(letter - 'a' + 1);
    return packed;
}

}  // namespace

void IdiomPinyinIndex::add(qsizetype line, QStringView reading) {
    Record record{line, quint32(syllables_.size()), 0};
    for (qsizetype from = 0; from < reading.size();) {
        qsizetype to = reading.indexOf(u' ', from);
        if (to < 0)
            to = reading.size();
        const QStringView token = reading.sliced(from, to - from);
        from = to + 1;
        const size_t start = letters_.size();
        const int tone = AppendPlainLetters(token, letters_);
        const size_t length = letters_.size() - start;
        if (length == 0 || length > kLongestSyllable) {
            letters_.resize(start);   // "，", or no syllable
            continue;
        }
        syllables_.push_back({quint32(start), quint8(length), quint8(tone)});
        spellings_.insert(Spelling(std::string_view(letters_).substr(start, length)));
        ++record.syllableCount;
    }
    records_.push_back(record);
    if (record.syllableCount > 0) {
        const char first = letters_[syllables_[record.firstSyllable].start];
        recordsByFirstLetter_[first - 'a'].push_back(quint32(records_.size() - 1));
    }
}

IdiomPinyinIndex::Found IdiomPinyinIndex::find(const TypedPinyin& typed, qsizetype limit) const {
    Found found;
    if (typed.empty() || typed.size() > kMaxTypedLetters)
        return found;
    std::string letters;
    for (const TypedLetter& letter : typed)
        letters += letter.letter;
    for (quint32 index : recordsByFirstLetter_[typed.front().letter - 'a']) {
        const Record& record = records_[index];
        switch (match(typed, letters, record)) {
        case Match::kWhole:
            found.whole.push_back(record.line);
            break;
        case Match::kBeginning:
            if (qsizetype(found.beginnings.size()) < limit)
                found.beginnings.push_back(record.line);
            break;
        case Match::kNone:
            break;
        }
    }
    return found;
}

IdiomPinyinIndex::Match IdiomPinyinIndex::match(const TypedPinyin& typed, const std::string& typedLetters,
                                                const Record& record) const {
    const size_t length = typed.size();
    Match best = Match::kNone;
    // Where in the typed letters the next syllable may begin.
    PlaceSet starts;
    starts.add(0);
    for (quint32 s = 0; s < record.syllableCount && !starts.empty(); ++s) {
        const Syllable& syllable = syllables_[record.firstSyllable + s];
        const char* letters = letters_.data() + syllable.start;
        const bool lastSyllable = s + 1 == record.syllableCount;
        PlaceSet next;
        starts.forEach([&](size_t start) {
            // The typed letters from `start` on stand for this syllable or its
            // beginning.
            for (size_t k = 0; k < syllable.length && start + k < length; ++k) {
                const TypedLetter& typedLetter = typed[start + k];
                if (typedLetter.letter != letters[k] || (typedLetter.tone && typedLetter.tone != syllable.tone))
                    return;
                const bool whole = k + 1 == syllable.length;
                bool canEnd = true;
                if (IsToneDigit(typedLetter.end))
                    canEnd = whole && typedLetter.end == syllable.tone;
                else if (typedLetter.end == kSyllableBreak && !whole && k > 0)
                    canEnd = !spellings_.contains(Spelling(std::string_view(typedLetters).substr(start, k + 1)));
                if (canEnd) {
                    const size_t after = start + k + 1;
                    if (after == length)
                        best = lastSyllable ? Match::kWhole : std::max(best, Match::kBeginning);
                    else
                        next.add(after);
                }
                if (typedLetter.end != kRunsOn)
                    return;   // the reader closed the syllable here
            }
        });
        if (best == Match::kWhole)
            break;
        starts = next;
    }
    return best;
}

}  // namespace velundo
