// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/wubi_keys.h"
#include "fixture_table.h"

#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

struct CardText {
    double x, y, size;
    QString fill, text;
};

// The texts a card draws, or a failure when it is not well-formed SVG.
std::vector<CardText> TextsOf(const QString& svg) {
    std::vector<CardText> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            const auto attributes = xml.attributes();
            CardText text{attributes.value("x").toDouble(), attributes.value("y").toDouble(),
                          attributes.value("font-size").toDouble(), attributes.value("fill").toString(), {}};
            text.text = xml.readElementText();
            texts.push_back(text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

}  // namespace

// Every key a to y has a card: its roots in black inside the card above the
// label, its zone-position code and upper-case letter in red at the bottom.
TEST(WubiKeys, EveryKeyHasACard) {
    QSet<int> codes;
    for (char letter = 'a'; letter <= 'y'; ++letter) {
        const auto key = FindWubiKey(QLatin1Char(letter));
        ASSERT_TRUE(key) << letter;
        EXPECT_EQ(key->letter, letter);
        EXPECT_GE(key->roots.size(), 2) << letter;
        codes.insert(key->zonePosition);
        const int zone = key->zonePosition / 10;
        const int position = key->zonePosition % 10;
        EXPECT_TRUE(zone >= 1 && zone <= 5 && position >= 1 && position <= 5) << letter;

        const std::vector<CardText> texts = TextsOf(WubiKeyCardSvg(*key));
        ASSERT_EQ(texts.size(), size_t(key->roots.size() + 2)) << letter;
        for (size_t i = 0; i < texts.size() - 2; ++i) {
            EXPECT_EQ(texts[i].text, key->roots[qsizetype(i)]);
            EXPECT_EQ(texts[i].fill, "#000000");
            EXPECT_GT(texts[i].y - texts[i].size, 0) << letter;   // inside the card, above the label
            EXPECT_LT(texts[i].y, 64) << letter;
            EXPECT_GT(texts[i].x - texts[i].size / 2, 0) << letter;
            EXPECT_LT(texts[i].x + texts[i].size / 2, 80) << letter;
        }
        const CardText& code = texts[texts.size() - 2];
        const CardText& upper = texts.back();
        EXPECT_EQ(code.text, QString::number(key->zonePosition));
        EXPECT_EQ(upper.text, QString(QLatin1Char(letter)).toUpper());
        EXPECT_EQ(code.fill, "#ff0000");
        EXPECT_EQ(upper.fill, "#ff0000");
        EXPECT_GT(code.y, 64);
    }
    EXPECT_EQ(codes.size(), 25);
    EXPECT_FALSE(FindWubiKey(u'z'));
    EXPECT_FALSE(FindWubiKey(u'A'));
    EXPECT_EQ(FindWubiKey(u'a')->zonePosition, 15);
    EXPECT_EQ(FindWubiKey(u'a')->roots.first(), "工");
    EXPECT_EQ(FindWubiKey(u'x')->zonePosition, 55);
    EXPECT_EQ(FindWubiKey(u'y')->zonePosition, 41);
}

TEST(WubiKeys, CodeInRecordText) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"汉字：贾\r\n五笔型86：smu\t五笔型98：smu\r\n", u"smu"},
        {u"五笔型86：thc,thcy\t五笔型98：x", u"thc"},
        {u"五笔型86：无\t五笔型98：无", u"无"},
        {u"五笔型86：smu", u""},           // no TAB after it
        {u"未找到该字", u""},
        {u"", u""},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(WubiCodeInRecordText(text), QString::fromUtf16(code));
}

TEST(WubiKeys, KeysToShow) {
    EXPECT_EQ(WubiKeysToShow(u"g"), "g");
    EXPECT_EQ(WubiKeysToShow(u"smu"), "smu");
    EXPECT_EQ(WubiKeysToShow(u"abcy"), "abcy");
    for (const char16_t* code : {u"无", u"", u"abcde", u"smz", u"SMU", u"s u"})
        EXPECT_EQ(WubiKeysToShow(code), std::nullopt) << QString::fromUtf16(code).toStdString();
}
