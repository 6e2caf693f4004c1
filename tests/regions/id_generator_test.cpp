// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/id_generator.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

const QDate kToday(2030, 6, 15);

// The batch's numbers, "" for a number that could not be made.
QStringList Lines(const IdBatch& batch) {
    EXPECT_EQ(batch.refusal, IdBatchRefusal::None);
    QStringList lines;
    for (const std::optional<QString>& number : batch.numbers)
        lines.append(number.value_or(QString()));
    return lines;
}

QString Sequence(const QString& number) { return number.mid(14, 3); }

TEST(GenerateIdNumbersTest, MakesTheExampleBatches) {
    EXPECT_EQ(Lines(GenerateIdNumbers("420821", "1975", "01", "01", "男", 2, kToday)),
              QStringList({"420821197501010019", "420821197501010035"}));
    EXPECT_EQ(Lines(GenerateIdNumbers("420821", "1975", "01", "01", "女", 2, kToday)),
              QStringList({"420821197501010027", "420821197501010043"}));
}

struct BatchCase {
    const char16_t* sex;
    int count;
    int lines;
    const char16_t* lastLine;   // the last number's sequence number, "" when it could not be made
};

void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.sex).toStdString() << ' ' << c.count;
}

class BatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchTest, RunsTheSequenceWithoutGapsAndEveryNumberChecks) {
    const BatchCase& c = GetParam();
    const QString sex = QString::fromUtf16(c.sex);
    const QStringList lines = Lines(GenerateIdNumbers("110105", "2000", "02", "29", sex, c.count, kToday));
    ASSERT_EQ(lines.size(), c.lines);
    const QString last = lines.last().size() == 18 ? Sequence(lines.last()) : lines.last();
    EXPECT_EQ(last, QString::fromUtf16(c.lastLine));
    int expected = sex == u"男" ? 1 : 2;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            EXPECT_GT(expected, 999);
            continue;
        }
        EXPECT_EQ(Sequence(line).toInt(), expected) << qPrintable(line);
        EXPECT_TRUE(CheckIdNumber(line, kToday).valid()) << qPrintable(line);
        expected += 2;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchTest,
                         testing::Values(BatchCase{u"男", 50, 50, u"099"}, BatchCase{u"女", 50, 50, u"100"},
                                         BatchCase{u"男", 500, 500, u"999"}, BatchCase{u"女", 500, 500, u""},
                                         BatchCase{u"男", 1, 1, u"001"}),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                             return std::string(info.param.sex == std::u16string_view(u"男") ? "Male" : "Female")
                                    + std::to_string(info.param.count);
                         });

TEST(GenerateIdNumbersTest, TheFemaleBatchOf500EndsWith998ThenNothing) {
    const QStringList lines = Lines(GenerateIdNumbers("420821", "1975", "01", "01", "女", 500, kToday));
    EXPECT_EQ(Sequence(lines[498]), QStringLiteral("998"));
    EXPECT_EQ(lines[499], QString());
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 500);
}

struct RefusalCase {
    const char* name;
    const char* region;
    const char* year;
    const char* month;
    const char* day;
    int count;
    IdBatchRefusal refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesAndMakesNothing) {
    const RefusalCase& c = GetParam();
    const IdBatch batch = GenerateIdNumbers(c.region, c.year, c.month, c.day, "男", c.count, kToday);
    EXPECT_EQ(batch.refusal, c.refusal);
    EXPECT_TRUE(batch.numbers.isEmpty());
}

constexpr IdBatchRefusal kRegionRefusal = IdBatchRefusal::Region;
constexpr IdBatchRefusal kDateRefusal = IdBatchRefusal::BirthDate;
constexpr IdBatchRefusal kCountRefusal = IdBatchRefusal::Count;

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    testing::Values(RefusalCase{"FiveDigitRegion", "42082", "1975", "01", "01", 50, kRegionRefusal},
                    RefusalCase{"SevenDigitRegion", "4208211", "1975", "01", "01", 50, kRegionRefusal},
                    RefusalCase{"LetterInRegion", "42082a", "1975", "01", "01", 50, kRegionRefusal},
                    RefusalCase{"EmptyRegion", "", "1975", "01", "01", 50, kRegionRefusal},
                    RefusalCase{"February31", "420821", "1975", "02", "31", 50, kDateRefusal},
                    RefusalCase{"February29In1900", "420821", "1900", "02", "29", 50, kDateRefusal},
                    RefusalCase{"TomorrowOfTheSameYear", "420821", "2030", "06", "16", 1, kDateRefusal},
                    RefusalCase{"Year1899", "420821", "1899", "01", "01", 50, kDateRefusal},
                    RefusalCase{"NextYear", "420821", "2031", "01", "01", 50, kDateRefusal},
                    RefusalCase{"OneDigitMonth", "420821", "1975", "1", "01", 50, kDateRefusal},
                    RefusalCase{"YearNotDigits", "420821", "19x5", "01", "01", 50, kDateRefusal},
                    // A line break after the digits is no digit.
                    RefusalCase{"RegionEndingInLineFeed", "42082\n", "1975", "01", "01", 50, kRegionRefusal},
                    RefusalCase{"DayEndingInLineFeed", "420821", "1975", "01", "6\n", 50, kDateRefusal},
                    RefusalCase{"CountZero", "420821", "1975", "01", "01", 0, kCountRefusal},
                    RefusalCase{"Count501", "420821", "1975", "01", "01", 501, kCountRefusal}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
