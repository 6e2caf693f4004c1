// SPDX-License-Identifier: GPL-3.0-or-later
// Facts of the real documents that their tables must agree with: figures
// counted once, totals that add up, units converted with the stated factor.

#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace velundo;

namespace {

// The cells of the TAB-aligned table rows of a document (lines holding a TAB
// after some text), without the empty cells the alignment leaves.
std::vector<QStringList> TableRows(int number) {
    std::vector<QStringList> rows;
    static const QRegularExpression kTableRow(QStringLiteral("[^\\t]\\t"));
    for (const QString& line : LoadResourceText(number).split(QStringLiteral("\r\n"))) {
        if (line.contains(kTableRow))
            rows.push_back(line.split(u'\t', Qt::SkipEmptyParts));
    }
    return rows;
}

bool IsNumber(const QString& cell) {
    bool ok = false;
    cell.toDouble(&ok);
    return ok;
}

}  // namespace

// A place that lies inside a listed state is not listed with an area of its
// own beside it: its area would be counted twice. China's parts are the one
// exception, named as such, and the notes must say that China's area
// includes them.
TEST(CountriesDocument, NoAreaCountedTwice) {
    ASSERT_TRUE(HasResourceText(catalogue::kCountries));
    std::map<QString, QString> areaOf;
    for (const QStringList& row : TableRows(catalogue::kCountries)) {
        ASSERT_EQ(row.size(), 4) << row.join(u'|').toStdString();
        if (IsNumber(row[2]))
            areaOf[row[0]] = row[2];
    }
    ASSERT_GT(areaOf.size(), 200u);

    struct Inside {
        const char* state;
        const char* part;
    };
    constexpr Inside kInside[] = {
        {"塞尔维亚", "科索沃"},   {"芬兰", "奥兰群岛"},     {"塞浦路斯", "北塞浦路斯"},
        {"格鲁吉亚", "阿布哈兹"}, {"索马里", "索马里兰"},   {"摩尔多瓦", "德涅斯特河沿岸"},
        {"中国", "中国台湾"},     {"中国", "中国香港"},     {"中国", "中国澳门"},
    };
    const QString text = LoadResourceText(catalogue::kCountries);
    for (const Inside& inside : kInside) {
        const QString state = QString::fromUtf8(inside.state);
        const QString part = QString::fromUtf8(inside.part);
        ASSERT_TRUE(areaOf.count(state)) << inside.state;
        if (!areaOf.count(part))
            continue;
        EXPECT_TRUE(part.startsWith(state) && text.contains(QStringLiteral("包括在%1的").arg(state)))
            << inside.part << " is listed with its area beside " << inside.state;
    }
}

// The rows of the nationalities add up to the total the notes give.
TEST(MinoritiesDocument, RowsAddUpToTheStatedTotal) {
    ASSERT_TRUE(HasResourceText(catalogue::kMinorities));
    qint64 sum = 0;
    int nationalities = 0;
    for (const QStringList& row : TableRows(catalogue::kMinorities)) {
        if (row.size() < 2 || !row[0].endsWith(u'族') || row[1] == QStringLiteral("人口"))
            continue;
        bool ok = false;
        sum += row[1].toLongLong(&ok);
        EXPECT_TRUE(ok) << row.join(u'|').toStdString();
        ++nationalities;
    }
    EXPECT_EQ(nationalities, 55);
    static const QRegularExpression kTotal(QStringLiteral("55个少数民族合计(\\d+)人"));
    const QRegularExpressionMatch total = kTotal.match(LoadResourceText(catalogue::kMinorities));
    ASSERT_TRUE(total.hasMatch());
    EXPECT_EQ(total.captured(1).toLongLong(), sum);
}

// Every pair of kilocalories and kilojoules, in the table and in the text,
// agrees under the factor the document states (each figure rounded).
TEST(FoodEnergyDocument, KilocaloriesAndKilojoulesAgree) {
    ASSERT_TRUE(HasResourceText(catalogue::kFoodEnergy));
    const QString text = LoadResourceText(catalogue::kFoodEnergy);
    static const QRegularExpression kFactor(QStringLiteral("1千卡＝([\\d.]+)千焦"));
    const QRegularExpressionMatch factorMatch = kFactor.match(text);
    ASSERT_TRUE(factorMatch.hasMatch());
    const double factor = factorMatch.captured(1).toDouble();
    ASSERT_NEAR(factor, 4.184, 0.01);

    const auto agree = [factor](double kcal, double kj) { return std::abs(kcal * factor - kj) <= factor / 2 + 0.5; };
    int foods = 0;
    for (const QStringList& row : TableRows(catalogue::kFoodEnergy)) {
        if (row.size() != 3 || row[1] == QStringLiteral("千卡"))
            continue;
        EXPECT_TRUE(agree(row[1].toDouble(), row[2].toDouble())) << row.join(u'|').toStdString();
        ++foods;
    }
    EXPECT_GT(foods, 200);

    static const QRegularExpression kProse(QStringLiteral("(\\d+)千卡（约?(\\d+)千焦）"));
    int pairs = 0;
    for (auto it = kProse.globalMatch(text); it.hasNext(); ++pairs) {
        const QRegularExpressionMatch pair = it.next();
        EXPECT_TRUE(agree(pair.captured(1).toDouble(), pair.captured(2).toDouble()))
            << pair.captured(0).toStdString();
    }
    EXPECT_GE(pairs, 1);
}
