// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/pinyin.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

struct SplitCase {
    const char16_t* stored;
    const char* letters;
    int tone;
};

// The typed form written back: letters, a mark's tone in brackets, "/" for a
// break and the digit of a closing tone: "bi[3] bi[3]" -> "bi[3]/bi[3]".
std::string Written(const TypedPinyin& typed) {
    std::string text;
    for (const TypedLetter& letter : typed) {
        text += letter.letter;
        if (letter.tone)
            text += "[" + std::to_string(letter.tone) + "]";
        if (letter.end == kSyllableBreak)
            text += "/";
        else if (letter.end != kRunsOn)
            text += std::to_string(letter.end);
    }
    return text;
}

}  // namespace

TEST(SplitTone, GivesPlainLettersAndTheTone) {
    const SplitCase cases[] = {
        {u"jiǎ", "jia", 3},          {u"jià", "jia", 4},   {u"jiā", "jia", 1},   {u"jiá", "jia", 2},
        {u"jiɑ", "jia", kNeutralTone},                        // ɑ: an a without a mark
        {u"ɑ", "a", kNeutralTone},   {u"lǜ", "lv", 4},     {u"lü", "lv", kNeutralTone},
        {u"nǚ", "nv", 3},            {u"Bā", "ba", 1},     {u"ń", "n", 2},       {u"ňg", "ng", 3},
        {u"shi", "shi", kNeutralTone},
        {u"lu\u0308\u0300", "lv", 4},                       // marks written after the letter
        {u"ê\u0304", "e", 1},        {u"m\u0300", "m", 4},
        {u"qiɑnwǎ", "qianwa", 3},    {u"，", "", kNeutralTone}, {u"", "", kNeutralTone},
    };
    for (const SplitCase& c : cases) {
        const PlainSyllable plain = SplitTone(QString::fromUtf16(c.stored));
        EXPECT_EQ(plain.letters.toStdString(), c.letters) << QString::fromUtf16(c.stored).toStdString();
        EXPECT_EQ(plain.tone, c.tone) << QString::fromUtf16(c.stored).toStdString();
    }
}

TEST(ParseTypedPinyin, ReadsEveryWayOfTyping) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"bbjs", "bbjs"},
        {u"bibijieshi", "bibijieshi"},
        {u"bi bi jie", "bi/bi/jie"},
        {u"  bi  bi ", "bi/bi/"},          // spaces before the first letter say nothing
        {u"bi3bi3", "bi3bi3"},
        {u"bǐ bǐ", "bi[3]/bi[3]"},
        {u"BiBi", "bibi"},
        {u"xi'an", "xi/an"},
        {u"xi’an", "xi/an"},
        {u"lv", "lv"},
        {u"lü", "lv"},
        {u"LÜ4", "lv4"},
        {u"lǜ", "lv[4]"},
        {u"ma5", "ma5"},
        {u"ma0", "ma5"},                    // 0 for the neutral tone too
        {u"ɑ", "a[5]"},
        {u"lu\u0308", "lv"},
    };
    for (const auto& [text, written] : cases) {
        const std::optional<TypedPinyin> typed = ParseTypedPinyin(QString::fromUtf16(text));
        ASSERT_TRUE(typed) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(Written(*typed), written) << QString::fromUtf16(text).toStdString();
    }
}

TEST(ParseTypedPinyin, RefusesWhatIsNoPinyin) {
    for (const char16_t* text : {u"", u" ", u"'", u"比比", u"bi比", u"3", u" 3", u"bi6", u"bi33", u"bi 3",
                                 u"bi-bi", u"bi.", u"ｂｉ", u"\u0301", u"b\U0001F600"}) {
        EXPECT_FALSE(ParseTypedPinyin(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    }
}

TEST(ParseTypedSyllable, ReadsOneSyllableAndItsTone) {
    const std::tuple<const char16_t*, const char*, int> cases[] = {
        {u"jia", "jia", 0},  {u"jia3", "jia", 3}, {u"jiǎ", "jia", 3}, {u"JIǍ3", "jia", 3},
        {u"lv", "lv", 0},    {u"lü", "lv", 0},    {u"lǜ", "lv", 4},   {u"a5", "a", kNeutralTone},
        {u"ɑ", "a", kNeutralTone},                {u"jia ", "jia", 0},
    };
    for (const auto& [text, letters, tone] : cases) {
        const std::optional<TypedSyllable> syllable = ParseTypedSyllable(QString::fromUtf16(text));
        ASSERT_TRUE(syllable) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(syllable->letters.toStdString(), letters) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(syllable->tone, tone) << QString::fromUtf16(text).toStdString();
    }
    for (const char16_t* text : {u"xi'an", u"jia3jia", u"jiǎ4", u"jǐà", u"贾", u""})
        EXPECT_FALSE(ParseTypedSyllable(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}
