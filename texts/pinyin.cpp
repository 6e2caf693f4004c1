// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pinyin.h"

#include <QList>

namespace velundo {

namespace {

// A letter reduced to a to z ('v' for ü) and the tone its mark gives (0 for
// none, kNeutralTone for ɑ, which the data writes for an a without a mark).
struct MarkedLetter {
    char letter = 0;   // 0: not a pinyin letter
    int tone = 0;
};

// The tone a combining mark writes, or 0.
int ToneOfMark(char32_t mark) {
    switch (mark) {
    case 0x0304: return 1;   // macron
    case 0x0301: return 2;   // acute
    case 0x030C: return 3;   // caron
    case 0x0300: return 4;   // grave
    default: return 0;
    }
}

bool IsCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

constexpr char32_t kDiaeresis = 0x0308;

// Applies combining `mark` to `letter`: a tone mark gives the tone, a
// diaeresis turns u into ü; others (the circumflex of ê) change nothing.
void ApplyMark(MarkedLetter& letter, char32_t mark) {
    if (const int tone = ToneOfMark(mark))
        letter.tone = tone;
    else if (mark == kDiaeresis && letter.letter == 'u')
        letter.letter = 'v';
}

MarkedLetter ReadLetter(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return {char(c), 0};
    if (c >= 'A' && c <= 'Z')
        return {char(c - 'A' + 'a'), 0};
    // The marked vowels of the data, quickly; the rest through Unicode's
    // decomposition.
    switch (c) {
    case u'ā': return {'a', 1};
    case u'á': return {'a', 2};
    case u'ǎ': return {'a', 3};
    case u'à': return {'a', 4};
    case u'ē': return {'e', 1};
    case u'é': return {'e', 2};
    case u'ě': return {'e', 3};
    case u'è': return {'e', 4};
    case u'ī': return {'i', 1};
    case u'í': return {'i', 2};
    case u'ǐ': return {'i', 3};
    case u'ì': return {'i', 4};
    case u'ō': return {'o', 1};
    case u'ó': return {'o', 2};
    case u'ǒ': return {'o', 3};
    case u'ò': return {'o', 4};
    case u'ū': return {'u', 1};
    case u'ú': return {'u', 2};
    case u'ǔ': return {'u', 3};
    case u'ù': return {'u', 4};
    case u'ǖ': return {'v', 1};
    case u'ǘ': return {'v', 2};
    case u'ǚ': return {'v', 3};
    case u'ǜ': return {'v', 4};
    case u'ü': case u'Ü': return {'v', 0};
    case u'ɑ': return {'a', kNeutralTone};
    default: break;
    }
    if (c < 0x80)
        return {};
    const QString decomposed = QChar::decomposition(c);
    if (QChar::decompositionTag(c) != QChar::Canonical || decomposed.isEmpty())
        return {};
    const QList<uint> parts = decomposed.toUcs4();
    MarkedLetter letter = ReadLetter(parts.front());
    if (!letter.letter)
        return {};
    for (qsizetype i = 1; i < parts.size(); ++i)
        ApplyMark(letter, parts[i]);
    return letter;
}

// Calls `each` with every code point of `text` (an unpaired surrogate as it
// stands).
template <typename Each>
void ForEachCodePoint(QStringView text, Each each) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (!each(c))
            return;
    }
}

}  // namespace

int AppendPlainLetters(QStringView syllable, std::string& letters) {
    int tone = 0;
    bool lastWasLetter = false;
    ForEachCodePoint(syllable, [&](char32_t c) {
        if (IsCombiningMark(c)) {
            if (lastWasLetter) {
                MarkedLetter last{letters.back(), tone};
                ApplyMark(last, c);
                letters.back() = last.letter;
                tone = last.tone;
            }
            return true;
        }
        const MarkedLetter letter = ReadLetter(c);
        lastWasLetter = letter.letter != 0;
        if (!lastWasLetter)
            return true;
        letters += letter.letter;
        // A tone mark decides over the ɑ of an unmarked syllable.
        if (letter.tone && (letter.tone != kNeutralTone || !tone))
            tone = letter.tone;
        return true;
    });
    return tone ? tone : kNeutralTone;
}

PlainSyllable SplitTone(QStringView syllable) {
    std::string letters;
    const int tone = AppendPlainLetters(syllable, letters);
    return {QString::fromLatin1(letters.data(), qsizetype(letters.size())), tone};
}

std::optional<TypedPinyin> ParseTypedPinyin(QStringView text) {
    TypedPinyin typed;
    bool ok = true;
    ForEachCodePoint(text, [&](char32_t c) {
        if (c == u' ' || c == u'\'' || c == u'’') {
            if (!typed.empty() && typed.back().end == kRunsOn)
                typed.back().end = kSyllableBreak;
            return true;
        }
        if (c >= u'0' && c <= u'9') {
            ok = c <= u'5' && !typed.empty() && typed.back().end == kRunsOn;
            if (ok)
                typed.back().end = c == u'0' ? kNeutralTone : quint8(c - u'0');
            return ok;
        }
        if (IsCombiningMark(c)) {
            ok = !typed.empty() && typed.back().end == kRunsOn;
            if (ok) {
                MarkedLetter last{typed.back().letter, typed.back().tone};
                ApplyMark(last, c);
                typed.back().letter = last.letter;
                typed.back().tone = quint8(last.tone);
            }
            return ok;
        }
        const MarkedLetter letter = ReadLetter(c);
        ok = letter.letter != 0;
        if (ok)
            typed.push_back({letter.letter, quint8(letter.tone), kRunsOn});
        return ok;
    });
    if (!ok || typed.empty())
        return std::nullopt;
    return typed;
}

std::optional<TypedSyllable> ParseTypedSyllable(QStringView text) {
    const std::optional<TypedPinyin> typed = ParseTypedPinyin(text);
    if (!typed)
        return std::nullopt;
    TypedSyllable syllable;
    for (size_t i = 0; i < typed->size(); ++i) {
        const TypedLetter& letter = (*typed)[i];
        const bool last = i + 1 == typed->size();
        if (!last && letter.end != kRunsOn)
            return std::nullopt;   // more than one syllable
        for (const int tone : {int(letter.tone), last && letter.end != kSyllableBreak ? int(letter.end) : 0}) {
            if (!tone)
                continue;
            if (syllable.tone && syllable.tone != tone)
                return std::nullopt;
            syllable.tone = tone;
        }
        syllable.letters += QLatin1Char(letter.letter);
    }
    return syllable;
}

}  // namespace velundo
