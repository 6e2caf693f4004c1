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
