// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/postal_table.h"
#include "regions/province_list.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

std::map<int, QString> Fixture() {
    return {
        {catalogue::kPostalFirst, QStringLiteral("0550\t233100\t凤阳\t安徽\r\n"
                                                 "0550\t239000\t滁州市\t安徽\r\n"
                                                 "010\t100000\t北京市\t北京\r\n"
                                                 "0311\t050000\t石家庄\t河北\r\n"
                                                 "0459\t163500\t肇州\t黑龙江")},
        {catalogue::kPostalLast, QStringLiteral("0917\t721400\t凤翔\t陕西\r\n"
                                                "0760\t00\t古镇\t广东\r\n"
                                                "无\t816000\t格尔木市\t青海\r\n"
                                                "0310\t056000\t河北村\t山东\r\n")},
    };
}

TEST(PostalFixtureTest, ReadsEveryRecordOfBothTexts) {
    ScopedResourceStore store(Fixture());
    const PostalTable table = LoadPostalTable();
    ASSERT_EQ(table.size(), 9);
    EXPECT_EQ(table.lines()[4], QStringLiteral("0459\t163500\t肇州\t黑龙江"));
    EXPECT_EQ(table.lines()[5], QStringLiteral("0917\t721400\t凤翔\t陕西"));
}

TEST(PostalFixtureTest, Searches) {
    ScopedResourceStore store(Fixture());
    const PostalTable table = LoadPostalTable();
    const auto byArea = [&](const char16_t* key) { return FindPostalByAreaCode(table, QString::fromUtf16(key)); };
    const auto byField = [&](const char16_t* key) { return FindPostalByField(table, QString::fromUtf16(key)); };
    EXPECT_EQ(byArea(u"0550"), QStringList({"0550\t233100\t凤阳\t安徽", "0550\t239000\t滁州市\t安徽"}));
    EXPECT_EQ(byArea(u"055"), byArea(u"0550"));
    EXPECT_EQ(byArea(u"550"), QStringList());
    EXPECT_EQ(byArea(u"01"), QStringList({"010\t100000\t北京市\t北京"}));
    EXPECT_EQ(byField(u"233100"), QStringList({"0550\t233100\t凤阳\t安徽"}));
    EXPECT_EQ(byField(u"23"), QStringList({"0550\t233100\t凤阳\t安徽", "0550\t239000\t滁州市\t安徽"}));
    EXPECT_EQ(byField(u"凤"), QStringList({"0550\t233100\t凤阳\t安徽", "0917\t721400\t凤翔\t陕西"}));
    EXPECT_EQ(byField(u"00"), QStringList({"0760\t00\t古镇\t广东"}));
    EXPECT_EQ(byField(u"0550"), QStringList());   // the area code is no later field
    // A province: its records, and any county whose name begins with it.
    EXPECT_EQ(byField(u"河北"), QStringList({"0311\t050000\t石家庄\t河北", "0310\t056000\t河北村\t山东"}));
    for (const char16_t* blank : {u"", u" "}) {
        EXPECT_EQ(byArea(blank), QStringList());
        EXPECT_EQ(byField(blank), QStringList());
    }
}

// The generated data: four fields a record, codes of the right shape, the
// provinces in the order of the province list, then area code and postal code.
TEST(PostalDataTest, IsCompleteAndOrdered) {
    const PostalTable table = LoadPostalTable();
    ASSERT_GT(table.size(), 2000);
    const QRegularExpression record(QStringLiteral("^(0\\d{2,4}|无)\\t(\\d{6}|00)\\t[^\\t]+\\t[^\\t]+$"));
    qsizetype withAreaCode = 0;
    QStringList previous;
    for (const QString& line : table.lines()) {
        ASSERT_TRUE(record.match(line).hasMatch()) << line.toStdString();
        const QStringList fields = line.split(u'\t');
        ASSERT_TRUE(ProvinceList().contains(fields[3])) << line.toStdString();
        if (!previous.isEmpty()) {
            const auto key = [](const QStringList& f) {
                return std::tuple(ProvinceList().indexOf(f[3]), f[0], f[1]);
            };
            ASSERT_LE(key(previous), key(fields)) << line.toStdString();
        }
        withAreaCode += fields[0] != u"无";
        previous = fields;
    }
    EXPECT_GT(withAreaCode, table.size() * 95 / 100);
    for (const QString& province : ProvinceList())
        EXPECT_FALSE(FindPostalByField(table, province).isEmpty()) << province.toStdString();
    EXPECT_FALSE(FindPostalByAreaCode(table, u"010").isEmpty());
}

}  // namespace
