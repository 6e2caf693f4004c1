// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_record.h"
#include "fixture_table.h"

#include <gtest/gtest.h>

using namespace velundo;
using namespace velundo::test;

namespace {

QStringList RecordLines(const QString& text) {
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

std::map<int, QString> TwoRecords(const QString& extraLine = {}) {
    QStringList lines{kJiaLine, kGuanLine};
    if (!extraLine.isEmpty())
        lines << extraLine;
    return {{101, Lines(lines)}, {252, Lines({"gǔ"})}, {253, Lines({"贝"})}, {254, Lines({"4"})}};
}

}  // namespace

// The worked example: every line of the record text of 贾, byte for byte.
TEST(FormatCharacterRecord, Jia) {
    FixtureTable fixture(TwoRecords());
    const QString expected = Lines({
        "汉字：贾",
        "",
        "拼音：gǔ,jià,jiǎ\t声母：g",
        "部首：贝部\t部首笔画：4笔",
        "笔画：6划\t总笔画数：10笔",
        "笔顺：横竖折竖竖横竖折撇捺",
        "",
        "简要解释：",
        "",
        "    贾",
        "    （賈）",
        "    jiǎ",
        "    姓。",
        "    ",
        "    ",
        "汉字输入法编码：",
        "",
        "五笔型86：smu\t五笔型98：smu",
        "全拼输入：gu,jia\t双拼输入：gu,jw",
        "四角号码：10802\t电报码：6328",
        "郑码输入：fjlo,fl\t太空码：xbfh",
        "导码输入：ccny\t太极码：ehmr",
        "部首输入：al\t区位码：BCD6",
    });
    EXPECT_EQ(FormatCharacterRecord(u"贾"), expected);
    EXPECT_EQ(RecordLines(expected).size(), 23);
    // Only the first character counts.
    EXPECT_EQ(FormatCharacterRecord(u"贾宝玉"), expected);
}

// A record filed under no radical, with one reading and an explanation of
// two readings.
TEST(FormatCharacterRecord, UnfiledCharacterWithTwoReadings) {
    FixtureTable fixture(TwoRecords());
    const QStringList lines = RecordLines(FormatCharacterRecord(u"卝"));
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[2], "拼音：guàn\t声母：g");
    EXPECT_EQ(lines[3], "部首：难检字部\t部首笔画：0笔");
    EXPECT_EQ(lines[4], "笔画：4划\t总笔画数：4笔");
    EXPECT_EQ(lines[5], "笔顺：竖横竖横");
    const QStringList explanation = lines.mid(9, 11);
    EXPECT_EQ(explanation, QStringList({"    卝", "    ", "    guàn", "    古代儿童将头发束成两角的样子。",
                                        "    ", "    卝", "    kuàng", "    古同“矿”。", "    ", "    ",
                                        "汉字输入法编码："}));
    EXPECT_EQ(lines.last(), "部首输入：无\t区位码：856A");
}

// A Chinese explanation comes first, reading by reading, then the English
// senses of the record on one line.
TEST(FormatCharacterRecord, ChineseExplanationFirst) {
    std::map<int, QString> texts = TwoRecords(QStringLiteral(
        "丁\t一\t1\t1\t\"dīng,\"\td\tding\tdy\tsgh\tsgh\t10200\t0002\tai\t无\t无\t无\t无\t丁\t12"));
    texts[catalogue::kChineseExplanationsFirst] =
        Lines({"贾\tjiǎ●①姓。\tgǔ●①商人：商贾。●②做买卖。", "丁\tdīng●①成年男子：壮丁。"});
    FixtureTable fixture(texts);
    EXPECT_TRUE(Characters().problems().isEmpty()) << Characters().problems().join(u'\n').toStdString();

    QStringList lines = RecordLines(FormatCharacterRecord(u"贾"));
    EXPECT_EQ(lines.mid(9, 14), QStringList({"    贾", "    （賈）", "    jiǎ", "    ①姓。", "    ", "    贾",
                                             "    gǔ", "    ①商人：商贾。", "    ②做买卖。", "    ",
                                             "    英文：jiǎ 姓。", "    ", "    ", "汉字输入法编码："}));
    // A record whose explanation field holds no senses shows no English line.
    lines = RecordLines(FormatCharacterRecord(u"丁"));
    EXPECT_EQ(lines.mid(9, 5), QStringList({"    丁", "    ", "    dīng", "    ①成年男子：壮丁。", "    "}));
    EXPECT_EQ(lines[14], "    ");
    EXPECT_EQ(lines[15], "汉字输入法编码：");
    EXPECT_EQ(RecordLines(FormatCharacterRecord(u"卝")).mid(9, 4),
              QStringList({"    卝", "    ", "    guàn", "    古代儿童将头发束成两角的样子。"}));
}

TEST(CombinedExplanation, EnglishSensesOnOneLine) {
    EXPECT_EQ(CombinedExplanation(u"贾", u"贾（賈）●jiǎ●surname Jia●●贾●gǔ●merchant●to buy●●", u"jiǎ●①姓。"),
              QStringLiteral("贾（賈）●jiǎ●①姓。●●英文：jiǎ surname Jia / gǔ merchant; to buy●●"));
    EXPECT_EQ(CombinedExplanation(u"丁", u"丁", u"dīng●①成年男子。"), QStringLiteral("丁●dīng●①成年男子。●●"));
    EXPECT_EQ(CombinedExplanation(u"丁", u"丁●dīng●man●●", u""), QStringLiteral("丁●dīng●man●●"));
}

TEST(FormatCharacterRecord, StrokeOrderWithOtherCharacters) {
    FixtureTable fixture(TwoRecords(QString(kJiaLine).replace(QStringLiteral("贾"), QStringLiteral("丂")).replace(QStringLiteral("1252212534"), QStringLiteral("1x5？2"))));
    EXPECT_TRUE(FormatCharacterRecord(u"丂").contains(QStringLiteral("\r\n笔顺：横折竖\r\n")));
    EXPECT_EQ(StrokeNames(u"123456789"), "横竖撇捺折");
    EXPECT_EQ(StrokeNames(u""), "");
}

TEST(FormatCharacterRecord, EmptyAndUnknownInput) {
    FixtureTable fixture(TwoRecords());
    EXPECT_EQ(FormatCharacterRecord(u""), "");
    for (const char16_t* input : {u"a", u"啊", u"😀贾", u" 贾", u"\xD800"})
        EXPECT_EQ(FormatCharacterRecord(input), kCharacterNotFound) << QString::fromUtf16(input).toStdString();
}

TEST(FormatCharacterRecord, GbkCodeText) {
    EXPECT_EQ(GbkCodeText(U'啊'), "B0A1");
    EXPECT_EQ(GbkCodeText(U'交'), "BDBB");
    EXPECT_EQ(GbkCodeText(U'贾'), "BCD6");
    EXPECT_EQ(GbkCodeText(U'丂'), "8140");
    EXPECT_EQ(GbkCodeText(U'a'), "无");
    EXPECT_EQ(GbkCodeText(U'😀'), "无");
}
