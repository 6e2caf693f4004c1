// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/typed_syllable.h"
#include "fixture_table.h"

#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

// The small dictionary with two characters read with ü.
std::map<int, QString> DictionaryWithUmlauts() {
    std::map<int, QString> texts = SmallDictionary();
    const auto line = [](const QString& character, const QString& readings) {
        return RecordLine({character, QStringLiteral("马"), QStringLiteral("3"), QStringLiteral("4"), readings,
                           QStringLiteral("l"), QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                           QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                           QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                           character + QStringLiteral("●释义●●"), QStringLiteral("5511")});
    };
    texts[catalogue::kCharacterFirst + 2] += Lines({line(QStringLiteral("绿"), QStringLiteral("\"lǜ,lù,\"")),
                                                    line(QStringLiteral("驴"), QStringLiteral("\"lǘ,\""))});
    texts[catalogue::kSyllables] += Lines({QStringLiteral("lù"), QStringLiteral("lǜ"), QStringLiteral("lǘ")});
    return texts;
}

class TypedSyllables : public testing::Test {
protected:
    FixtureTable fixture_{DictionaryWithUmlauts()};
};

}  // namespace

TEST_F(TypedSyllables, NameTheSyllablesOfEveryToneOrOfTheToneGiven) {
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"jia", {"jiǎ", "jià"}},
        {u"JIA", {"jiǎ", "jià"}},
        {u"jia3", {"jiǎ"}},
        {u"jiǎ", {"jiǎ"}},
        {u"jia4", {"jià"}},
        {u"jia1", {}},
        {u"jia5", {}},
        {u"lv", {"lǜ", "lǘ"}},
        {u"lü", {"lǜ", "lǘ"}},
        {u"lv4", {"lǜ"}},
        {u"lu", {"lù"}},
        {u"ai", {"ɑi"}},
        {u"ai5", {"ɑi"}},
        {u"ɑi", {"ɑi"}},
        {u"n", {"ń", "ň", "ǹ"}},
        {u"ji", {}},
        {u"xi'an", {}},
        {u"贾", {}},
        {u"", {}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(SyllablesNamedBy(typed), expected) << QString::fromUtf16(typed).toStdString();
}

TEST_F(TypedSyllables, ListTheCharactersOfThoseSyllablesOnce) {
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"jia", {"贾"}},      {u"jiǎ", {"贾"}},  {u"jia3", {"贾"}},        {u"ba", {"叭"}},
        {u"lv", {"绿", "驴"}}, {u"lü", {"绿", "驴"}}, {u"lv2", {"驴"}},      {u"lu", {"绿"}},
        {u"o", {"哦"}},        {u"zheng", {"丁"}}, {u"guan4", {"卝"}},       {u"gu", {"贾"}},
        {u"jia1", {}},         {u"", {}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(ListCharactersForTypedSyllable(typed), expected) << QString::fromUtf16(typed).toStdString();
}

TEST_F(TypedSyllables, TypingPicksTheInitialAndTheFirstSyllableThatFits) {
    struct Case {
        const char16_t* typed;
        const char* initial;    // nullptr: nothing picked
        const char* syllable;
    };
    const Case cases[] = {
        {u"j", "j", "jiǎ"},     {u"ji", "j", "jiǎ"},     {u"jia", "j", "jiǎ"},   {u"jia4", "j", "jià"},
        {u"jia3", "j", "jiǎ"},  {u"jià", "j", "jià"},    {u"zh", "zh", "zhēn"},  {u"zhe", "zh", "zhēn"},
        {u"zheng", "zh", "zhēng"}, {u"c", "c", "cái"},   {u"ch", "ch", "chī"},   {u"lv", "l", "lǘ"},
        {u"lü4", "l", "lǜ"},    {u"lu", "l", "lù"},      {u"a", "a", "á"},       {u"n", "n", "ń"},
        {u"z", "z", ""},        {u"x", "x", ""},         // initials without syllables here
        {u"jia1", nullptr, nullptr}, {u"ji3", nullptr, nullptr}, {u"xa", nullptr, nullptr},
        {u"i", nullptr, nullptr},    {u"3", nullptr, nullptr},   {u"jia33", nullptr, nullptr},
        {u"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<SyllableChoice> choice = ChooseTypedSyllable(c.typed);
        const std::string typed = QString::fromUtf16(c.typed).toStdString();
        if (!c.initial) {
            EXPECT_FALSE(choice) << typed;
            continue;
        }
        ASSERT_TRUE(choice) << typed;
        EXPECT_EQ(choice->initial.toStdString(), c.initial) << typed;
        EXPECT_EQ(choice->syllable.toStdString(), c.syllable) << typed;
    }
}
