// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_number.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

const QDate kToday(2030, 6, 15);

struct CheckCase {
    const char* name;
    const char16_t* input;
    qsizetype length;
    IdVerdict verdict;
    QDate birthDate = {};
    Sex sex = Sex::Male;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckIdNumberTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckIdNumberTest, GivesTheVerdict) {
    const CheckCase& c = GetParam();
    const IdCheck check = CheckIdNumber(QString::fromUtf16(c.input), kToday);
    EXPECT_EQ(check.length, c.length);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.valid(), c.verdict == IdVerdict::Valid);
    EXPECT_EQ(check.birthDate, c.birthDate);
    if (check.valid()) {
        EXPECT_EQ(check.sex, c.sex);
    }
}

// Every number below has the right check character unless it says otherwise,
// so that only the rule named fails it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckIdNumberTest,
    testing::Values(
        CheckCase{"StandardExample", u"11010519491231002X", 18, IdVerdict::Valid, QDate(1949, 12, 31),
                  Sex::Female},
        CheckCase{"LowerCaseX", u"11010519491231002x", 18, IdVerdict::Wrong},
        CheckCase{"WrongCheckCharacter", u"110105194912310021", 18, IdVerdict::Wrong},
        CheckCase{"OddSequenceIsMale", u"110105197501010018", 18, IdVerdict::Valid, QDate(1975, 1, 1), Sex::Male},
        CheckCase{"Year1899", u"110105189912310023", 18, IdVerdict::Wrong},
        CheckCase{"Year1900", u"110105190001010028", 18, IdVerdict::Valid, QDate(1900, 1, 1), Sex::Female},
        CheckCase{"ThisYear", u"11010520300101001X", 18, IdVerdict::Valid, QDate(2030, 1, 1), Sex::Male},
        CheckCase{"NextYear", u"110105203101010017", 18, IdVerdict::Wrong},
        CheckCase{"Month00", u"110105197500010024", 18, IdVerdict::Wrong},
        CheckCase{"Month13", u"110105197513010023", 18, IdVerdict::Wrong},
        CheckCase{"Day00", u"110105197501000020", 18, IdVerdict::Wrong},
        CheckCase{"Day32", u"110105197501320024", 18, IdVerdict::Wrong},
        CheckCase{"February31", u"110105197502310020", 18, IdVerdict::Wrong},
        CheckCase{"April31", u"110105197504300029", 18, IdVerdict::Valid, QDate(1975, 4, 30), Sex::Female},
        CheckCase{"February29In1900", u"110105190002290025", 18, IdVerdict::Wrong},
        CheckCase{"February29In2000", u"110105200002290021", 18, IdVerdict::Valid, QDate(2000, 2, 29),
                  Sex::Female},
        CheckCase{"LetterInTheBody", u"1101051949123100AX", 18, IdVerdict::Wrong},
        CheckCase{"FullWidthDigits", u"１１０１０５１９４９１２３１００２X", 18, IdVerdict::Wrong},
        CheckCase{"CharacterOutsideTheBmp", u"𠀀10105194912310021", 18, IdVerdict::Wrong},
        CheckCase{"SeventeenCharacters", u"11010519491231002", 17, IdVerdict::None},
        CheckCase{"NineteenCharacters", u"11010519491231002X1", 19, IdVerdict::None},
        CheckCase{"OneChineseCharacter", u"京", 1, IdVerdict::None},
        CheckCase{"OneSpace", u" ", 0, IdVerdict::None},
        CheckCase{"TwoSpaces", u"  ", 2, IdVerdict::None},
        CheckCase{"Empty", u"", 0, IdVerdict::None}),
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
    EXPECT_EQ(CompleteIdNumber(u"110105491231002"), QStringLiteral("11010519491231002X"));
    EXPECT_EQ(CompleteIdNumber(u"11010519491231002X"), QStringLiteral("11010519491231002X"));
    EXPECT_EQ(CompleteIdNumber(u"11010519491231002x"), std::nullopt);
    EXPECT_EQ(CompleteIdNumber(u"11010549123100a"), std::nullopt);
    EXPECT_EQ(CompleteIdNumber(u"1101054912310"), std::nullopt);
    EXPECT_EQ(CompleteIdNumber(u""), std::nullopt);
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
    qsizetype length;
    IdVerdict verdict;
    const char16_t* number = u"";
};

void PrintTo(const UpgradeCase& c, std::ostream* out) { *out << c.name; }

class UpgradeIdNumberTest : public testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradeIdNumberTest, GivesTheLongNumber) {
    const UpgradeCase& c = GetParam();
    const IdUpgrade upgrade = UpgradeIdNumber(QString::fromUtf16(c.input));
    EXPECT_EQ(upgrade.length, c.length);
    EXPECT_EQ(upgrade.verdict, c.verdict);
    EXPECT_EQ(upgrade.number, QString::fromUtf16(c.number));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeIdNumberTest,
    testing::Values(
        UpgradeCase{"OldNumber", u"110105491231002", 15, IdVerdict::Valid, u"11010519491231002X"},
        UpgradeCase{"Year75", u"420821750101001", 15, IdVerdict::Valid, u"420821197501010019"},
        UpgradeCase{"Month13", u"420821751301001", 15, IdVerdict::Wrong},
        UpgradeCase{"Month00", u"420821750001001", 15, IdVerdict::Wrong},
        UpgradeCase{"Day00", u"420821750100001", 15, IdVerdict::Wrong},
        UpgradeCase{"Day32", u"420821750132001", 15, IdVerdict::Wrong},
        UpgradeCase{"February30", u"420821750230001", 15, IdVerdict::Wrong},
        UpgradeCase{"Letter", u"42082175010100a", 15, IdVerdict::Wrong},
        UpgradeCase{"FourteenCharacters", u"42082175010100", 14, IdVerdict::None},
        UpgradeCase{"EighteenCharacters", u"11010519491231002X", 18, IdVerdict::None},
        UpgradeCase{"OneSpace", u" ", 0, IdVerdict::None},
        UpgradeCase{"Empty", u"", 0, IdVerdict::None}),
    [](const testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

}  // namespace
