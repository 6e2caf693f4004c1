// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_texts.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

const QDate kToday(2030, 6, 15);

struct CheckTextsCase {
    const char* name;
    const char16_t* input;
    const char16_t* lengthNote;
    const char16_t* verdict;
    const char16_t* birthDate;
    const char16_t* sex;
};

void PrintTo(const CheckTextsCase& c, std::ostream* out) { *out << c.name; }

class ShownIdCheckTest : public testing::TestWithParam<CheckTextsCase> {};

TEST_P(ShownIdCheckTest, ShowsTheRightLines) {
    const CheckTextsCase& c = GetParam();
    const IdCheckTexts shown = ShownIdCheck(CheckIdNumber(QString::fromUtf16(c.input), kToday));
    EXPECT_EQ(shown.lengthNote, QString::fromUtf16(c.lengthNote));
    EXPECT_EQ(shown.verdict, QString::fromUtf16(c.verdict));
    EXPECT_EQ(shown.birthDate, QString::fromUtf16(c.birthDate));
    EXPECT_EQ(shown.sex, QString::fromUtf16(c.sex));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownIdCheckTest,
    testing::Values(
        CheckTextsCase{"Woman", u"11010519491231002X", u"已输入18位号码", u"号码正确，通过验证",
                       u"出生日期：1949年12月31日", u"性别：女"},
        CheckTextsCase{"Man", u"110105197501010018", u"已输入18位号码", u"号码正确，通过验证",
                       u"出生日期：1975年01月01日", u"性别：男"},
        CheckTextsCase{"Year1900", u"110105190001010028", u"已输入18位号码", u"号码正确，通过验证",
                       u"出生日期：1900年01月01日", u"性别：女"},
        CheckTextsCase{"WrongCheckCharacter", u"110105194912310021", u"已输入18位号码", u"此身份证号码有误！", u"",
                       u""},
        CheckTextsCase{"NextYear", u"110105203101010017", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckTextsCase{"SeventeenCharacters", u"11010519491231002", u"已输入17位号码", u"", u"", u""},
        CheckTextsCase{"CharacterOutsideTheBmp", u"𠀀1010519491231002", u"已输入17位号码", u"", u"", u""},
        CheckTextsCase{"OneChineseCharacter", u"京", u"已输入1位号码", u"", u"", u""},
        CheckTextsCase{"OneSpace", u" ", u"", u"", u"", u""},
        CheckTextsCase{"TwoSpaces", u"  ", u"已输入2位号码", u"", u"", u""},
        CheckTextsCase{"Empty", u"", u"", u"", u"", u""}),
    [](const testing::TestParamInfo<CheckTextsCase>& info) { return std::string(info.param.name); });

struct UpgradeTextsCase {
    const char* name;
    const char16_t* input;
    const char16_t* lengthNote;
    const char16_t* result;
};

void PrintTo(const UpgradeTextsCase& c, std::ostream* out) { *out << c.name; }

class ShownIdUpgradeTest : public testing::TestWithParam<UpgradeTextsCase> {};

TEST_P(ShownIdUpgradeTest, ShowsTheRightLines) {
    const UpgradeTextsCase& c = GetParam();
    const IdUpgradeTexts shown = ShownIdUpgrade(UpgradeIdNumber(QString::fromUtf16(c.input)));
    EXPECT_EQ(shown.lengthNote, QString::fromUtf16(c.lengthNote));
    EXPECT_EQ(shown.result, QString::fromUtf16(c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownIdUpgradeTest,
    testing::Values(
        UpgradeTextsCase{"OldNumber", u"110105491231002", u"已输入15位号码", u"该号的18位号为：11010519491231002X"},
        UpgradeTextsCase{"Month13", u"420821751301001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeTextsCase{"FourteenCharacters", u"42082175010100", u"已输入14位号码", u""},
        UpgradeTextsCase{"OneSpace", u" ", u"", u""},
        UpgradeTextsCase{"Empty", u"", u"", u""}),
    [](const testing::TestParamInfo<UpgradeTextsCase>& info) { return std::string(info.param.name); });

TEST(IdBatchRefusalTextTest, SaysWhatToChange) {
    EXPECT_EQ(IdBatchRefusalText(IdBatchRefusal::None, kToday), QString());
    EXPECT_EQ(IdBatchRefusalText(IdBatchRefusal::Region, kToday),
              QStringLiteral("输入归属地代码输入有误，归属地代码(6位数字)可以在上面身份证归属地查询功能中查出，"
                             "请重新输入"));
    EXPECT_EQ(IdBatchRefusalText(IdBatchRefusal::BirthDate, kToday),
              QStringLiteral("出生日期有误：请选择1900年1月1日至今天（2030年6月15日）之间实际存在的日期"
                             "（年4位，月和日各2位）"));
    EXPECT_EQ(IdBatchRefusalText(IdBatchRefusal::Count, kToday),
              QStringLiteral("生成号码的个数有误：请输入1至500之间的整数"));
}

TEST(ShownIdBatchTest, OneNumberALineAndErrorForTheMissing) {
    IdBatch batch;
    EXPECT_EQ(ShownIdBatch(batch), QString());
    batch.numbers = {QStringLiteral("420821197501010019"), std::nullopt};
    EXPECT_EQ(ShownIdBatch(batch), QStringLiteral("420821197501010019\n错误\n"));
}

}  // namespace
