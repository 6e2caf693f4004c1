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
        SearchCase{"Pinyin", QStringLiteral("bǐ"), {}},
        SearchCase{"Initials", QStringLiteral("bbjs"), {}},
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
                                                 "提示的成语，即可显示结果。\r\n"));
    EXPECT_TRUE(IdiomHelpText(10088).contains(QStringLiteral("成语词条约１万条。")));
    EXPECT_TRUE(IdiomHelpText(32002).contains(QStringLiteral("成语词条约３万条。")));
}
