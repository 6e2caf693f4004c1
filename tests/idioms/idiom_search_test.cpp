// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/idiom_search.h"
#include "texts/string_store.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

const QString kBiBi = QStringLiteral("比比皆是\tbǐ bǐ jié shì\t到处都是，形容极其常见。\tbbjs");

// Records in texts of the idiom range, every line ended by CR LF.
QString Text(const QStringList& records) { return records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

QString Record(const QString& idiom, const QString& explanation = QStringLiteral("释义")) {
    return idiom + QStringLiteral("\tpīn yīn\t") + explanation + QStringLiteral("\tpy");
}

QStringList Idioms(const QString& prefix, int count) {
    QStringList idioms;
    for (int i = 0; i < count; ++i)
        idioms << prefix + QString::number(i);
    return idioms;
}

QStringList Records(const QStringList& idioms) {
    QStringList records;
    for (const QString& idiom : idioms)
        records << Record(idiom);
    return records;
}

}  // namespace

// The entry: four line breaks, then each field indented by a tab on a line of
// its own, three line breaks between fields; shown as stored.
TEST(IdiomEntryText, LaysOutTheFieldsOfTheRecord) {
    ScopedResourceStore store({{501, Text({Record(QStringLiteral("阿鼻地狱")), kBiBi})}});
    EXPECT_EQ(IdiomEntryText(QStringLiteral("比比皆是")),
              QStringLiteral("\r\n\r\n\r\n\r\n\t比比皆是\r\n\r\n\r\n\tbǐ bǐ jié shì"
                             "\r\n\r\n\r\n\t到处都是，形容极其常见。\r\n\r\n\r\n\tbbjs"));
    EXPECT_EQ(IdiomEntryText(QStringLiteral("比比")), IdiomEntryText(QStringLiteral("比比皆是")));
    EXPECT_EQ(IdiomEntryText(QStringLiteral("皆是")), QString());
    EXPECT_EQ(IdiomEntryText(QString()), QString());
}

TEST(IdiomEntryText, SaysSoWhenThereIsNoExplanation) {
    ScopedResourceStore store({{501, Text({QStringLiteral("阿党比周\tā dǎng bǐ zhōu\t\tadbz")})}});
    EXPECT_EQ(IdiomEntryText(QStringLiteral("阿党比周")),
              QStringLiteral("\r\n\r\n\r\n\r\n\t阿党比周\r\n\r\n\r\n\tā dǎng bǐ zhōu"
                             "\r\n\r\n\r\n\t（暂无释义）\r\n\r\n\r\n\tadbz"));
}

// A Chinese explanation comes first; the English senses after "●" stand on a
// line of their own.
TEST(IdiomEntryText, EnglishOnALineOfItsOwnAfterTheChinese) {
    ScopedResourceStore store({{501, Text({QStringLiteral("比比皆是\tbǐ bǐ jiē shì\t到处都是，形容非常常见。●英文："
                                                          "can be found everywhere\tbbjs")})}});
    EXPECT_EQ(IdiomEntryText(QStringLiteral("比比皆是")),
              QStringLiteral("\r\n\r\n\r\n\r\n\t比比皆是\r\n\r\n\r\n\tbǐ bǐ jiē shì"
                             "\r\n\r\n\r\n\t到处都是，形容非常常见。\r\n\t英文：can be found everywhere"
                             "\r\n\r\n\r\n\tbbjs"));
}

// An idiom on two lines shows its first record; an idiom that begins a longer
// idiom standing before it still shows its own record.
TEST(IdiomEntryText, TakesTheFirstRecordOfTheIdiomItself) {
    ScopedResourceStore store({
        {501, Text({Record(QStringLiteral("一日千里"), QStringLiteral("长的")),
                    Record(QStringLiteral("一日三秋"), QStringLiteral("第一条")),
                    Record(QStringLiteral("一日三秋"), QStringLiteral("第二条"))})},
        {502, Text({Record(QStringLiteral("一日"), QStringLiteral("短的"))})},
    });
    EXPECT_TRUE(IdiomEntryText(QStringLiteral("一日三秋")).contains(QStringLiteral("第一条")));
    EXPECT_TRUE(IdiomEntryText(QStringLiteral("一日")).contains(QStringLiteral("短的")));
    EXPECT_EQ(FindIdioms(QStringLiteral("一日")),
              QStringList({"一日千里", "一日三秋", "一日三秋", "一日"}));
}

// Search keys and data are compared without case; results and entries keep
// the stored capitals.
TEST(IdiomSearch, IgnoresCaseButShowsTheDataAsStored) {
    ScopedResourceStore store({{501, Text({QStringLiteral("八仙过海\tBā xiān guò hǎi\tEight Immortals\tbxgh"),
                                           QStringLiteral("AA制\tA A zhì\tgo Dutch\taaz")})}});
    EXPECT_EQ(FindIdioms(QStringLiteral("aa")), QStringList({"AA制"}));
    EXPECT_EQ(FindIdioms(QStringLiteral("八仙过海\tbā")), QStringList({"八仙过海"}));
    EXPECT_TRUE(IdiomEntryText(QStringLiteral("八仙过海")).contains(QStringLiteral("\tBā xiān guò hǎi\r\n")));
    EXPECT_EQ(IdiomEntryText(QStringLiteral("aa制")), IdiomEntryText(QStringLiteral("AA制")));
}

// A character whose full lower case is longer (İ) must not shift the records
// after it.
TEST(IdiomSearch, FoldingKeepsPositions) {
    EXPECT_EQ(FoldCase(QStringLiteral("ABC Ǆ 𐐀")), QStringLiteral("abc ǆ 𐐨"));
    EXPECT_EQ(FoldCase(QStringLiteral("İ")).size(), 1);
    ScopedResourceStore store({{501, Text({Record(QStringLiteral("İİİ甲"), QStringLiteral("İİİİİİ")),
                                           Record(QStringLiteral("乙丙丁")), Record(QStringLiteral("乙戊"))})}});
    EXPECT_EQ(FindIdioms(QStringLiteral("乙")), QStringList({"乙丙丁", "乙戊"}));
    EXPECT_EQ(FindIdioms(QStringLiteral("İİ")), QStringList({"İİİ甲"}));
    EXPECT_TRUE(IdiomEntryText(QStringLiteral("乙戊")).startsWith(QStringLiteral("\r\n\r\n\r\n\r\n\t乙戊\r\n")));
}

struct SearchCase {
    const char* name;
    QString key;
    QStringList expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class IdiomFind : public testing::TestWithParam<SearchCase> {};

// Results come in data order across texts (gaps in the numbers skipped).
TEST_P(IdiomFind, ListsTheIdiomsThatBeginWithTheKey) {
    ScopedResourceStore store({
        {501, Text({Record(QStringLiteral("一日千里")), kBiBi, Record(QStringLiteral("一丘之貉"))})},
        {503, Text({Record(QStringLiteral("一日三秋")), Record(QStringLiteral("一不做，二不休"))})},
        {1000, Text({Record(QStringLiteral("一日之计"))})},   // outside the idiom range
    });
    EXPECT_EQ(FindIdioms(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IdiomFind,
    testing::Values(
        SearchCase{"Prefix", QStringLiteral("一日"), {"一日千里", "一日三秋"}},
        SearchCase{"OneCharacter", QStringLiteral("一"), {"一日千里", "一丘之貉", "一日三秋", "一不做，二不休"}},
        SearchCase{"WholeIdiom", QStringLiteral("比比皆是"), {"比比皆是"}},
        SearchCase{"TwoPartIdiom", QStringLiteral("一不做，"), {"一不做，二不休"}},
        SearchCase{"Pinyin", QStringLiteral("bǐ"), {"比比皆是"}},
        SearchCase{"Initials", QStringLiteral("bbjs"), {"比比皆是"}},
        SearchCase{"PinyinOfNoIdiom", QStringLiteral("bbjj"), {}},
        SearchCase{"Middle", QStringLiteral("皆是"), {}},
        SearchCase{"Empty", QString(), {}},
        SearchCase{"OneSpace", QStringLiteral(" "), {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// More than 300 matches: the first 300 in data order, across texts.
TEST(IdiomSearch, ListsAtMost300) {
    const QStringList first = Idioms(QStringLiteral("一甲"), 250);
    const QStringList second = Idioms(QStringLiteral("一乙"), 100);
    ScopedResourceStore store({{501, Text(Records(first))},
                               {502, Text(Records({QStringLiteral("二三四五")}) + Records(second))}});
    const QStringList found = FindIdioms(QStringLiteral("一"));
    ASSERT_EQ(found.size(), kMaxIdiomResults);
    EXPECT_EQ(found, first + second.mid(0, kMaxIdiomResults - first.size()));
    EXPECT_EQ(FindIdioms(QStringLiteral("一乙")), second);
}

TEST(IdiomSearch, CountsTheRecordsForTheHelpText) {
    ScopedResourceStore store({{501, Text({kBiBi, Record(QStringLiteral("一日千里"))})},
                               {502, Text({Record(QStringLiteral("一日三秋"))})}});
    EXPECT_EQ(IdiomIndex().recordCount(), 3);
    EXPECT_EQ(IdiomHelpText(3),
              QString(14, u' ') + QStringLiteral("成语词典\r\n\r\n　　成语词典收录了成语词条３条。\r\n\r\n"
                                                 "　　输入要查询的成语（全部或开头），然后点下面\r\n"
                                                 "提示的成语，即可显示结果。\r\n"
                                                 "\r\n"
                                                 "　　也可以输入拼音：首字母（bbjs）、全拼（bibijieshi\r\n"
                                                 "或bi bi jie），可带声调（bi3bi3、bǐ bǐ），ü写作v。\r\n"));
    EXPECT_TRUE(IdiomHelpText(10088).contains(QStringLiteral("成语词条约１万条。")));
    EXPECT_TRUE(IdiomHelpText(32002).contains(QStringLiteral("成语词条约３万条。")));
}

// Idioms found by their reading, typed in every way a reader may type it.
namespace {

// In the order of the data: by pinyin.
const QStringList kReadIdioms = {
    QStringLiteral("八仙过海\tBā xiān guò hǎi\t各显神通。\tbxgh"),
    QStringLiteral("比比皆是\tbǐ bǐ jiē shì\t到处都是。\tbbjs"),
    QStringLiteral("比翼双飞\tbǐ yì shuāng fēi\t并肩飞翔。\tbysf"),
    QStringLiteral("闭门造车\tbì mén zào chē\t只凭主观。\tbmzc"),
    QStringLiteral("不得要领\tbù dé yào lǐng\t抓不住要点。\tbdyl"),
    QStringLiteral("不得已\tbù dé yǐ\t无可奈何。\tbdy"),
    QStringLiteral("绿林好汉\tlù lín hǎo hàn\t聚众山林的人。\tllhh"),
    QStringLiteral("屡见不鲜\tlǚ jiàn bù xiān\t常见。\tljbx"),
    QStringLiteral("绿草如茵\tlǜ cǎo rú yīn\t草地柔软。\tlcry"),
    QStringLiteral("西窗剪烛\txī chuāng jiǎn zhú\t亲友夜谈。\txcjz"),
    QStringLiteral("稀里糊涂\txī li hú tú\t糊里糊涂。\txlht"),
    QStringLiteral("先入为主\txiān rù wéi zhǔ\t先听到的占了上风。\txrwz"),
    QStringLiteral("一不做，二不休\tyī bù zuò ， èr bù xiū\t干到底。\tybze"),
};

class IdiomFindByPinyin : public testing::TestWithParam<SearchCase> {};

}  // namespace

// Whole matches (the reading or the initials of every syllable) first, then
// the idioms whose reading the text begins, each group in data order.
TEST_P(IdiomFindByPinyin, ListsTheIdiomsWhoseReadingTheTextBegins) {
    ScopedResourceStore store({{501, Text(kReadIdioms.mid(0, 7))}, {502, Text(kReadIdioms.mid(7))}});
    EXPECT_EQ(FindIdioms(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IdiomFindByPinyin,
    testing::Values(
        SearchCase{"Initials", QStringLiteral("bbjs"), {"比比皆是"}},
        SearchCase{"InitialsBegun", QStringLiteral("bb"), {"比比皆是"}},
        SearchCase{"OneInitial", QStringLiteral("b"),
                   {"八仙过海", "比比皆是", "比翼双飞", "闭门造车", "不得要领", "不得已"}},
        SearchCase{"CapitalInitials", QStringLiteral("BBJS"), {"比比皆是"}},
        SearchCase{"Full", QStringLiteral("bibijieshi"), {"比比皆是"}},
        SearchCase{"FullBegun", QStringLiteral("bibijie"), {"比比皆是"}},
        SearchCase{"FullWithSpaces", QStringLiteral("bi bi jie"), {"比比皆是"}},
        SearchCase{"TrailingSpace", QStringLiteral("bi bi "), {"比比皆是"}},
        SearchCase{"Mixed", QStringLiteral("bibij"), {"比比皆是"}},
        SearchCase{"MixedOtherWay", QStringLiteral("bbjieshi"), {"比比皆是"}},
        SearchCase{"OneSyllable", QStringLiteral("bi"), {"比比皆是", "比翼双飞", "闭门造车"}},
        SearchCase{"ToneDigits", QStringLiteral("bi3bi3"), {"比比皆是"}},
        SearchCase{"ToneDigit3", QStringLiteral("bi3"), {"比比皆是", "比翼双飞"}},
        SearchCase{"ToneDigit4", QStringLiteral("bi4"), {"闭门造车"}},
        SearchCase{"ToneMarks", QStringLiteral("bǐ bǐ"), {"比比皆是"}},
        SearchCase{"ToneMark4", QStringLiteral("bì"), {"闭门造车"}},
        SearchCase{"ToneDigitClosesTheSyllable", QStringLiteral("xi1"), {"西窗剪烛", "稀里糊涂"}},
        SearchCase{"ToneDigitOfAWholeSyllable", QStringLiteral("xian1"), {"先入为主"}},
        SearchCase{"NeutralTone", QStringLiteral("xi1li5"), {"稀里糊涂"}},
        SearchCase{"NeutralToneAsZero", QStringLiteral("xi1li0"), {"稀里糊涂"}},
        SearchCase{"WrongTone", QStringLiteral("xi1li3"), {}},
        SearchCase{"RunTogether", QStringLiteral("xian"), {"先入为主"}},
        SearchCase{"ApostropheSplits", QStringLiteral("xi'an"), {}},
        SearchCase{"SpaceAfterASyllable", QStringLiteral("xi "), {"西窗剪烛", "稀里糊涂"}},
        SearchCase{"SpaceAfterABeginning", QStringLiteral("xia "), {"先入为主"}},
        SearchCase{"SpacedInitials", QStringLiteral("b b j"), {"比比皆是"}},
        SearchCase{"Initial", QStringLiteral("x"), {"西窗剪烛", "稀里糊涂", "先入为主"}},
        SearchCase{"UmlautAsV", QStringLiteral("lv"), {"屡见不鲜", "绿草如茵"}},
        SearchCase{"Umlaut", QStringLiteral("lü"), {"屡见不鲜", "绿草如茵"}},
        SearchCase{"UmlautWithTone", QStringLiteral("lv4"), {"绿草如茵"}},
        SearchCase{"UmlautMarked", QStringLiteral("lǜ"), {"绿草如茵"}},
        SearchCase{"UIsNotUmlaut", QStringLiteral("lu"), {"绿林好汉"}},
        SearchCase{"CapitalInTheData", QStringLiteral("ba xian"), {"八仙过海"}},
        SearchCase{"WholeFirst", QStringLiteral("bdy"), {"不得已", "不得要领"}},
        SearchCase{"WholeWithItsLastSyllableBegun", QStringLiteral("budey"), {"不得已", "不得要领"}},
        SearchCase{"LongerReading", QStringLiteral("budeyao"), {"不得要领"}},
        SearchCase{"CommaLeftOut", QStringLiteral("ybzebx"), {"一不做，二不休"}},
        SearchCase{"TwoPartsTyped", QStringLiteral("yibuzuo erbuxiu"), {"一不做，二不休"}},
        SearchCase{"CharactersAsBefore", QStringLiteral("不得"), {"不得要领", "不得已"}},
        SearchCase{"NoReading", QStringLiteral("bixx"), {}},
        SearchCase{"DigitAlone", QStringLiteral("3"), {}},
        SearchCase{"TwoDigits", QStringLiteral("bi33"), {}},
        SearchCase{"CharactersAndLetters", QStringLiteral("比bi"), {}},
        SearchCase{"Middle", QStringLiteral("jieshi"), {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// The whole matches come first even past the cap; then the first of the
// others, in data order.
TEST(IdiomSearch, ListsAtMost300ByPinyinWholeMatchesFirst) {
    QStringList records;
    QStringList longer;
    for (int i = 0; i < 320; ++i) {
        longer << QStringLiteral("一甲乙丁%1").arg(i);
        records << longer.back() + QStringLiteral("\tyī jiǎ yǐ dīng\t\tyjyd");
    }
    records << QStringLiteral("一甲乙\tyī jiǎ yǐ\t\tyjy");
    ScopedResourceStore store({{501, Text(records.mid(0, 200))}, {502, Text(records.mid(200))}});
    const QStringList found = FindIdioms(QStringLiteral("yjy"));
    ASSERT_EQ(found.size(), kMaxIdiomResults);
    EXPECT_EQ(found, QStringList({"一甲乙"}) + longer.mid(0, kMaxIdiomResults - 1));
    EXPECT_EQ(FindIdioms(QStringLiteral("yjyd")), longer.mid(0, kMaxIdiomResults));
}
