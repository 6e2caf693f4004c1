// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_number.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

const QDate kToday(2030, 6, 15);

struct CheckCase {
    const char* name;
    const char16_t* input;
    const char16_t* lengthNote;
    const char16_t* verdict;
    const char16_t* birthDate;
    const char16_t* sex;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckIdNumberTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckIdNumberTest, ShowsTheRightLines) {
    const CheckCase& c = GetParam();
    const IdCheck check = CheckIdNumber(QString::fromUtf16(c.input), kToday);
    EXPECT_EQ(check.lengthNote, QString::fromUtf16(c.lengthNote));
    EXPECT_EQ(check.verdict, QString::fromUtf16(c.verdict));
    EXPECT_EQ(check.birthDate, QString::fromUtf16(c.birthDate));
    EXPECT_EQ(check.sex, QString::fromUtf16(c.sex));
}

// Every number below has the right check character unless it says otherwise,
// so that only the rule named fails it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckIdNumberTest,
    testing::Values(
        CheckCase{"StandardExample", u"11010519491231002X", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：1949年12月31日", u"性别：女"},
        CheckCase{"LowerCaseX", u"11010519491231002x", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"WrongCheckCharacter", u"110105194912310021", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"OddSequenceIsMale", u"110105197501010018", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：1975年01月01日", u"性别：男"},
        CheckCase{"Year1899", u"110105189912310023", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"Year1900", u"110105190001010028", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：1900年01月01日", u"性别：女"},
        CheckCase{"ThisYear", u"11010520300101001X", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：2030年01月01日", u"性别：男"},
        CheckCase{"NextYear", u"110105203101010017", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"Month00", u"110105197500010024", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"Month13", u"110105197513010023", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"Day00", u"110105197501000020", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"Day32", u"110105197501320024", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"February31", u"110105197502310020", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"April31", u"110105197504300029", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：1975年04月30日", u"性别：女"},
        CheckCase{"February29In1900", u"110105190002290025", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"February29In2000", u"110105200002290021", u"已输入18位号码", u"号码正确，通过验证",
                  u"出生日期：2000年02月29日", u"性别：女"},
        CheckCase{"LetterInTheBody", u"1101051949123100AX", u"已输入18位号码", u"此身份证号码有误！", u"", u""},
        CheckCase{"FullWidthDigits", u"１１０１０５１９４９１２３１００２X", u"已输入18位号码", u"此身份证号码有误！",
                  u"", u""},
        CheckCase{"CharacterOutsideTheBmp", u"𠀀10105194912310021", u"已输入18位号码", u"此身份证号码有误！",
                  u"", u""},
        CheckCase{"SeventeenCharacters", u"11010519491231002", u"已输入17位号码", u"", u"", u""},
        CheckCase{"NineteenCharacters", u"11010519491231002X1", u"已输入19位号码", u"", u"", u""},
        CheckCase{"OneChineseCharacter", u"京", u"已输入1位号码", u"", u"", u""},
        CheckCase{"OneSpace", u" ", u"", u"", u"", u""},
        CheckCase{"TwoSpaces", u"  ", u"已输入2位号码", u"", u"", u""},
        CheckCase{"Empty", u"", u"", u"", u"", u""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(IdCheckCharacterTest, FollowsTheStandard) {
    EXPECT_EQ(IdCheckCharacter(u"11010519491231002"), QChar(u'X'));
    EXPECT_EQ(IdCheckCharacter(u"42082119750101001"), QChar(u'9'));
    EXPECT_EQ(IdCheckCharacter(u"42082119750101004"), QChar(u'3'));
    EXPECT_EQ(IdCheckCharacter(u"99999919750101001"), QChar(u'3'));
    EXPECT_TRUE(IdCheckCharacter(u"1101051949123100").isNull());
    EXPECT_TRUE(IdCheckCharacter(u"1101051949123100A").isNull());
}

TEST(CompleteIdNumberTest, AddsTheCenturyAndChecks) {
    EXPECT_EQ(CompleteIdNumber(u"110105491231002"), u"11010519491231002X");
    EXPECT_EQ(CompleteIdNumber(u"11010519491231002X"), u"11010519491231002X");
    EXPECT_EQ(CompleteIdNumber(u"11010519491231002x"), kIdRefused);
    EXPECT_EQ(CompleteIdNumber(u"11010549123100a"), kIdRefused);
    EXPECT_EQ(CompleteIdNumber(u"1101054912310"), kIdRefused);
    EXPECT_EQ(CompleteIdNumber(u""), kIdRefused);
}

// A birth date runs up to today, not only to this year.
TEST(CheckIdNumberTest, BirthDateNoLaterThanToday) {
    const auto number = [](const char* born) {
        const QString body = QStringLiteral("110105") + QString::fromLatin1(born) + QStringLiteral("001");
        return body + IdCheckCharacter(body);
    };
    EXPECT_TRUE(CheckIdNumber(number("20300615"), kToday).valid());
    EXPECT_TRUE(CheckIdNumber(number("19000101"), kToday).valid());
    EXPECT_FALSE(CheckIdNumber(number("20300616"), kToday).valid());
    EXPECT_FALSE(CheckIdNumber(number("20301231"), kToday).valid());
    EXPECT_FALSE(CheckIdNumber(number("18991231"), kToday).valid());
    EXPECT_FALSE(CheckIdNumber(number(QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd"))
                                          .toLatin1().constData())).valid());
}

TEST(CurrentYearTest, ComesFromTheClockUnlessSet) {
    const int clockYear = CurrentYear();
    EXPECT_GE(clockYear, 2024);
    SetCurrentYear(2040);
    EXPECT_EQ(CurrentYear(), 2040);
    EXPECT_TRUE(CheckIdNumber(u"11010520300101001X").valid());
    SetCurrentYear(0);
    EXPECT_EQ(CurrentYear(), clockYear);
}

struct UpgradeCase {
    const char* name;
    const char16_t* input;
    const char16_t* lengthNote;
    const char16_t* result;
};

void PrintTo(const UpgradeCase& c, std::ostream* out) { *out << c.name; }

class UpgradeIdNumberTest : public testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradeIdNumberTest, ShowsTheRightLines) {
    const UpgradeCase& c = GetParam();
    const IdUpgrade upgrade = UpgradeIdNumber(QString::fromUtf16(c.input));
    EXPECT_EQ(upgrade.lengthNote, QString::fromUtf16(c.lengthNote));
    EXPECT_EQ(upgrade.result, QString::fromUtf16(c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeIdNumberTest,
    testing::Values(
        UpgradeCase{"OldNumber", u"110105491231002", u"已输入15位号码", u"该号的18位号为：11010519491231002X"},
        UpgradeCase{"Year75", u"420821750101001", u"已输入15位号码", u"该号的18位号为：420821197501010019"},
        UpgradeCase{"Month13", u"420821751301001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"Month00", u"420821750001001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"Day00", u"420821750100001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"Day32", u"420821750132001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"February30", u"420821750230001", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"Letter", u"42082175010100a", u"已输入15位号码", u"该15位号本身有误"},
        UpgradeCase{"FourteenCharacters", u"42082175010100", u"已输入14位号码", u""},
        UpgradeCase{"EighteenCharacters", u"11010519491231002X", u"已输入18位号码", u""},
        UpgradeCase{"OneSpace", u" ", u"", u""},
        UpgradeCase{"Empty", u"", u"", u""}),
    [](const testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

}  // namespace
