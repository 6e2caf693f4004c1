// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_number.h"
#include "regions/province_list.h"
#include "regions/region_table.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

// Three texts as the data set writes them: the first two end without a line
// break, the last with one; a fourth text shows that every text present in
// the range is read.
std::map<int, QString> Fixture() {
    return {
        {catalogue::kRegionsFirst, QStringLiteral("110000\t北京市\r\n110101\t北京市东城区\r\n110102\t北京市西城区")},
        {catalogue::kRegionsFirst + 1,
         QStringLiteral("420800\t湖北省荆门市\r\n420821\t湖北省荆门市京山县\r\n420882\t湖北省荆门市京山市")},
        {catalogue::kRegionsFirst + 2, QStringLiteral("500101\t重庆市万州区\r\n654301\tAbc Town北京路\r\n")},
        {catalogue::kRegionsFirst + 3, QStringLiteral("710000\t台湾省\r\n")},
    };
}

class RegionFixtureTest : public testing::Test {
protected:
    ScopedResourceStore store_{Fixture()};
    RegionTable table_ = LoadRegionTable();
};

TEST_F(RegionFixtureTest, ReadsEveryRecordOfEveryText) {
    EXPECT_EQ(table_.lines(),
              QStringList({"110000\t北京市", "110101\t北京市东城区", "110102\t北京市西城区", "420800\t湖北省荆门市",
                           "420821\t湖北省荆门市京山县", "420882\t湖北省荆门市京山市", "500101\t重庆市万州区",
                           "654301\tabc town北京路", "710000\t台湾省"}));
}

TEST_F(RegionFixtureTest, FindsByText) {
    const struct {
        const char16_t* text;
        QStringList found;
    } cases[] = {
        {u"4208", {"420800\t湖北省荆门市", "420821\t湖北省荆门市京山县", "420882\t湖北省荆门市京山市"}},
        {u"京山", {"420821\t湖北省荆门市京山县", "420882\t湖北省荆门市京山市"}},
        {u"ABC", {"654301\tabc town北京路"}},
        {u"0\t北", {"110000\t北京市"}},
        {u"上海", {}},
        {u" ", {}},
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindRegionsByText(table_, QString::fromUtf16(c.text)), c.found) << QString::fromUtf16(c.text).toStdString();
}

TEST_F(RegionFixtureTest, FindsByProvinceAtTheStartOfTheName) {
    EXPECT_EQ(FindRegionsByProvince(table_, u"北京"),
              QStringList({"110000\t北京市", "110101\t北京市东城区", "110102\t北京市西城区"}));
    EXPECT_EQ(FindRegionsByProvince(table_, u"重庆"), QStringList({"500101\t重庆市万州区"}));
    EXPECT_EQ(FindRegionsByProvince(table_, u"上海"), QStringList());
}

TEST_F(RegionFixtureTest, NamesTheRegionOfAFullCodeOnly) {
    EXPECT_EQ(RegionNameForCode(table_, u"110101"), QStringLiteral("北京市东城区"));
    EXPECT_EQ(RegionNameForCode(table_, u"710000"), QStringLiteral("台湾省"));
    EXPECT_EQ(RegionNameForCode(table_, u"110103"), QString());   // no fall back to 110100 or 110000
    EXPECT_EQ(RegionNameForCode(table_, u"11010"), QString());
    EXPECT_EQ(IdAddressLine(table_, u"11010119491231002X"), QStringLiteral("地址：北京市东城区"));
    EXPECT_EQ(IdAddressLine(table_, u"99999919750101001X"), QString());
}

TEST(RegionTableTest, EmptyStoreGivesAnEmptyTable) {
    ScopedResourceStore store({{1, QStringLiteral("x")}});
    EXPECT_EQ(LoadRegionTable().size(), 0);
}

// The generated data: codes unique and ascending, names whole, every province
// of the list present, the standard's example placed.
TEST(RegionDataTest, IsCompleteAndOrdered) {
    const RegionTable table = LoadRegionTable();
    ASSERT_GT(table.size(), 3000);
    const QRegularExpression record(QStringLiteral("^\\d{6}\\t\\S+$"));
    QString previous;
    for (const QString& line : table.lines()) {
        ASSERT_TRUE(record.match(line).hasMatch()) << line.toStdString();
        ASSERT_LT(previous, line.left(6)) << line.toStdString();
        previous = line.left(6);
    }
    EXPECT_EQ(table.lines().first(), QStringLiteral("110000\t北京市"));
    EXPECT_EQ(RegionNameForCode(table, u"110101"), QStringLiteral("北京市东城区"));
    EXPECT_EQ(RegionNameForCode(table, u"340100"), QStringLiteral("安徽省合肥市"));
    EXPECT_EQ(IdAddressLine(table, u"11010519491231002X"), QStringLiteral("地址：北京市朝阳区"));
    for (const QString& province : ProvinceList())
        EXPECT_FALSE(FindRegionsByProvince(table, province).isEmpty()) << province.toStdString();
    // Every record lies in a province of the list, or in Taiwan, Hong Kong or Macao.
    const QStringList others = {QStringLiteral("台湾"), QStringLiteral("香港"), QStringLiteral("澳门")};
    for (const QString& line : table.lines()) {
        const QString name = line.mid(7);
        const auto begins = [&](const QString& province) { return name.startsWith(province); };
        EXPECT_TRUE(std::any_of(ProvinceList().begin(), ProvinceList().end(), begins)
                    || std::any_of(others.begin(), others.end(), begins))
            << line.toStdString();
    }
}

// Names joined from their levels never double a level's word, but where the
// places are so named: 北京市市辖区, 济南市市中区, 津市市 (a city named 津市),
// 河北省省直辖县级行政区划.
TEST(RegionDataTest, NoDoubledLevelWordsFromJoining) {
    const QRegularExpression doubled(QStringLiteral("市市|省省|县县"));
    const QRegularExpression named(QStringLiteral("市市(辖区|中区|南区|北区|郊区)|津市市|省省直辖"));
    const RegionTable table = LoadRegionTable();
    for (const QString& line : table.lines()) {
        const QString name = line.mid(7);
        if (doubled.match(name).hasMatch()) {
            EXPECT_TRUE(named.match(name).hasMatch()) << line.toStdString();
        }
    }
    EXPECT_EQ(RegionNameForCode(table, u"500381"), QStringLiteral("重庆市江津市"));
}

}  // namespace
