// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the viewer, as built into the program.

#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

struct Document {
    int number;
    const char* title;
};

constexpr Document kDocuments[] = {
    {catalogue::kSolarTerms, "二十四节气表（按公历计算）"},
    {catalogue::kUnits, "计量单位简表"},
    {catalogue::kCountries, "世界各国和地区面积、人口、首都(或首府)一览表"},
    {catalogue::kAsciiTable, "标准ASC编码表"},
    {catalogue::kMinorities, "我国少数民族简表"},
    {catalogue::kDynasties, "中国历史朝代公元对照简表"},
    {catalogue::kPinyinScheme, "汉语拼音方案"},
    {catalogue::kPunctuation, "标点符号用法"},
    {catalogue::kUserGuide, "《Velundo》3.2版使用说明书"},
    {catalogue::kFoodEnergy, "常见食品的热量表"},
};

class DocumentShape : public testing::TestWithParam<Document> {};

}  // namespace

// Each document opens with one or two empty lines and its indented title,
// breaks its lines with CR LF only, ends with a line break and fits in one
// text of the store.
TEST_P(DocumentShape, TitleFirstAndCrLfOnly) {
    const Document doc = GetParam();
    ASSERT_TRUE(HasResourceText(doc.number)) << doc.number;
    const QString text = LoadResourceText(doc.number);
    EXPECT_LE(text.size(), 65535);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 2);
    ASSERT_LT(first, lines.size());
    EXPECT_TRUE(lines[first].startsWith(u'\t') || lines[first].startsWith(u' '));
    EXPECT_EQ(lines[first].trimmed(), QString::fromUtf8(doc.title));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentShape, testing::ValuesIn(kDocuments),
                         [](const testing::TestParamInfo<Document>& info) {
                             return "text" + std::to_string(info.param.number);
                         });
