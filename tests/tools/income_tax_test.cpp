// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/income_tax.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

struct TaxCase {
    double income;
    double threshold;
    const char* shown;   // the tax as the result message writes it
};

class IncomeTaxTest : public testing::TestWithParam<TaxCase> {};

TEST_P(IncomeTaxTest, ComputesAndWritesTheTax) {
    const TaxCase& c = GetParam();
    EXPECT_EQ(FormatTax(IncomeTax(c.income, c.threshold)), QString::fromUtf8(c.shown))
        << "income " << c.income << ", threshold " << c.threshold;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndBounds, IncomeTaxTest,
    testing::Values(
        // The worked examples with the threshold 1600.
        TaxCase{1850, 1600, "12.5"}, TaxCase{3000, 1600, "115"}, TaxCase{100000, 1600, "28985"},
        TaxCase{1600, 1600, "0"}, TaxCase{1000, 1600, "0"}, TaxCase{0, 1600, "0"},
        // Every bracket bound belongs to the lower bracket; the table is
        // continuous there, and one yuan more takes the higher rate.
        TaxCase{500, 0, "25"}, TaxCase{501, 0, "25.1"}, TaxCase{2000, 0, "175"}, TaxCase{2001, 0, "175.15"},
        TaxCase{5000, 0, "625"}, TaxCase{5001, 0, "625.2"}, TaxCase{20000, 0, "3625"},
        TaxCase{20001, 0, "3625.25"}, TaxCase{40000, 0, "8625"}, TaxCase{40001, 0, "8625.3"},
        TaxCase{60000, 0, "14625"}, TaxCase{60001, 0, "14625.35"}, TaxCase{80000, 0, "21625"},
        TaxCase{80001, 0, "21625.4"}, TaxCase{100000, 0, "29625"}, TaxCase{100001, 0, "29625.45"},
        // The lowest bracket; a threshold of 0 taxes the whole income.
        TaxCase{1, 0, "0.05"}, TaxCase{1601, 1600, "0.05"}, TaxCase{3000, 0, "325"},
        // Products like 1400 × 0.1 carry representation errors that 15
        // significant digits hide.
        TaxCase{1400, 0, "115"}, TaxCase{123456789, 0, "55540180.05"}),
    [](const testing::TestParamInfo<TaxCase>& info) {
        return "Income" + std::to_string(qint64(info.param.income)) + "Threshold"
               + std::to_string(qint64(info.param.threshold));
    });

// The 2011 law: threshold 3,500, seven brackets; each bound belongs to the
// lower bracket and one yuan more takes the higher rate.
TEST(IncomeTax2011, BracketBounds) {
    const struct {
        double income;
        double insurance;
        double tax;
    } cases[] = {
        {3500, 0, 0},         {5000, 0, 45},        {5001, 0, 45.1},     {8000, 0, 345},
        {8001, 0, 345.2},     {12500, 0, 1245},     {12501, 0, 1245.25}, {38500, 0, 7745},
        {38501, 0, 7745.3},   {58500, 0, 13745},    {58501, 0, 13745.35}, {83500, 0, 22495},
        {83501, 0, 22495.45}, {6000, 1000, 45},     {3000, 0, 0},        {4000, 1000, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(IncomeTax2011(c.income, c.insurance), c.tax) << c.income << " less " << c.insurance;
}

// The law in force: the year's total at each bound of the annual table, for
// a wage that is the same every month.
TEST(Withholding2019, YearsTotalAtTheAnnualBounds) {
    const struct {
        double wage;
        double insurance;
        double deductions;
        double total;
    } cases[] = {
        {5000, 0, 0, 0},            {4000, 0, 0, 0},             {8000, 0, 0, 1080},
        {8001, 0, 0, 1081.2},       {17000, 0, 0, 11880},        {17001, 0, 0, 11882.4},
        {30000, 0, 0, 43080},       {40000, 0, 0, 73080},        {60000, 0, 0, 145080},
        {85000, 0, 0, 250080},      {85001, 0, 0, 250085.4},     {10000, 0, 0, 3480},
        {20000, 2000, 3000, 9480},
    };
    for (const auto& c : cases) {
        const YearOfWages year = Withholding2019(c.wage, c.insurance, c.deductions);
        EXPECT_DOUBLE_EQ(year.total, c.total) << c.wage;
        double sum = 0;
        for (double withheld : year.withheld)
            sum += withheld;
        EXPECT_NEAR(sum, year.total, 0.001) << c.wage;
    }
}

// 10,000 a month: 3% while the year's taxable income stays within 36,000
// (months 1–7), then 10% less what was withheld.
TEST(Withholding2019, CumulativeSwitchFromThreeToTenPercent) {
    const YearOfWages year = Withholding2019(10000, 0, 0);
    const std::array<double, 12> expected{150, 150, 150, 150, 150, 150, 150, 430, 500, 500, 500, 500};
    EXPECT_EQ(year.withheld, expected);
    EXPECT_DOUBLE_EQ(year.takeHome[0], 9850);
    EXPECT_DOUBLE_EQ(year.takeHome[7], 9570);
    const QStringList lines = WithholdingLines(year, false);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("1月\t预扣 150\t到手 9850"));
    EXPECT_EQ(lines[12], QStringLiteral("全年预扣合计 3480"));
}

// The bonus is taxed on its own: bonus / 12 picks the monthly rate.
TEST(Withholding2019, AnnualBonusOnItsOwn) {
    const struct {
        double bonus;
        double tax;
    } cases[] = {{0, 0}, {12000, 360}, {36000, 1080}, {36001, 3390.1}, {144000, 14190}, {144012, 27392.4},
                 {960000, 328840}, {960012, 416845.4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AnnualBonusTax(c.bonus), c.tax) << c.bonus;
    const YearOfWages year = Withholding2019(10000, 0, 0, 36001);
    EXPECT_DOUBLE_EQ(year.bonusTax, 3390.1);
    EXPECT_DOUBLE_EQ(year.bonusAfterTax, 32610.9);
    EXPECT_DOUBLE_EQ(year.total, 3480);   // the bonus stays out of the wage's tax
    EXPECT_EQ(WithholdingLines(year, true).last(), QStringLiteral("年终奖税额 3390.1\t税后 32610.9"));
}

TEST(IncomeTaxFormat, WritesHugeTaxesWithoutExponent) {
    EXPECT_EQ(FormatTax(1e15), QStringLiteral("1000000000000000"));
    EXPECT_EQ(FormatTax(123456789012345678.0), QStringLiteral("123456789012346000"));
    EXPECT_EQ(FormatTax(999999999999999.0), QStringLiteral("999999999999999"));
    EXPECT_EQ(TaxMessage(12.5), QStringLiteral("应缴个人所得税额=12.5元"));
}

TEST(IncomeTaxParse, TakesOnlyWholeNumbersInDigits) {
    EXPECT_EQ(ParseWholeAmount(QStringLiteral("1600")), 1600.0);
    EXPECT_EQ(ParseWholeAmount(QStringLiteral("0")), 0.0);
    EXPECT_EQ(ParseWholeAmount(QStringLiteral("007")), 7.0);
    for (const QString& bad : {QString(), QStringLiteral(" "), QStringLiteral("12.5"), QStringLiteral("-5"),
                               QStringLiteral("1e3"), QStringLiteral("１２"), QStringLiteral("12 "),
                               QStringLiteral("abc"), QString(400, u'9')})
        EXPECT_FALSE(ParseWholeAmount(bad)) << bad.toStdString();
}

}  // namespace
