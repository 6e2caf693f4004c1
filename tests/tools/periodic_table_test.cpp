// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/element_table.h"
#include "tools/periodic_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <set>

using namespace velundo;

namespace {

QString Symbol(const QString& record) { return record.mid(record.lastIndexOf(u',') + 1); }

TEST(FindElement, EachCaptionFindsItsOwnRecord) {
    const struct {
        const char* caption;
        const char* englishName;
    } cases[] = {{"C", "Carbon"},  {"Cl", "Chlorine"}, {"Ca", "Calcium"},   {"N", "Nitrogen"},
                 {"I", "Iodine"},  {"In", "Indium"},   {"H", "Hydrogen"},   {"Hf", "Hafnium"},
                 {"Rf", "Rutherfordium"}, {"Ds", "Darmstadtium"}, {"Og", "Oganesson"}, {"Lr", "Lawrencium"}};
    for (const auto& c : cases) {
        const std::optional<QString> record = FindElement(QString::fromUtf8(c.caption));
        ASSERT_TRUE(record) << c.caption;
        EXPECT_EQ(SplitElementRecord(*record).englishName, QString::fromUtf8(c.englishName));
    }
}

TEST(FindElement, EveryCellOfTheTableFindsItsElement) {
    const std::vector<ElementCell> cells = ElementCells();
    ASSERT_EQ(cells.size(), ElementTable().size());
    for (const ElementCell& cell : cells) {
        const std::optional<QString> record = FindElement(cell.symbol);
        ASSERT_TRUE(record) << cell.symbol.toStdString();
        EXPECT_EQ(Symbol(*record), cell.symbol);
        EXPECT_EQ(SplitElementRecord(*record).atomicNumber.toInt(), cell.atomicNumber);
    }
}

TEST(FindElement, CaptionsOfNoElementFindNothing) {
    for (const QString& caption : {QString(), QStringLiteral("固体元素"), QStringLiteral("人造元素"),
                                   QStringLiteral("Uun"), QStringLiteral("CL"),
                                   QStringLiteral("X"), QStringLiteral(","), QStringLiteral(" H")})
        EXPECT_FALSE(FindElement(caption)) << caption.toStdString();
}

TEST(FindElement, MatchesTheWholeSymbolOnly) {
    const struct {
        const char* query;
        Qt::CaseSensitivity sensitivity;
        const char* symbol;   // nullptr: no element
    } cases[] = {
        {"h", Qt::CaseInsensitive, "H"},   {"b", Qt::CaseInsensitive, "B"},   {"CL", Qt::CaseInsensitive, "Cl"},
        {"rh", Qt::CaseInsensitive, "Rh"}, {"e", Qt::CaseInsensitive, nullptr}, {"l", Qt::CaseInsensitive, nullptr},
        {",H", Qt::CaseInsensitive, nullptr}, {"h", Qt::CaseSensitive, nullptr}, {"", Qt::CaseInsensitive, nullptr},
        {"Hydrogen", Qt::CaseInsensitive, nullptr}, {"氢", Qt::CaseInsensitive, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> record = FindElement(QString::fromUtf8(c.query), c.sensitivity);
        if (c.symbol) {
            ASSERT_TRUE(record) << c.query;
            EXPECT_EQ(Symbol(*record), QString::fromUtf8(c.symbol)) << c.query;
        } else {
            EXPECT_FALSE(record) << c.query << " found " << record.value_or(QString()).toStdString();
        }
    }
}

TEST(SplitElementRecord, CutsTheEightFields) {
    const ElementFields francium = SplitElementRecord(*FindElement(QStringLiteral("Fr")));
    EXPECT_EQ(francium.englishName, QStringLiteral("Francium"));
    EXPECT_EQ(francium.chineseName, QStringLiteral("钫"));
    EXPECT_EQ(francium.atomicNumber, QStringLiteral("87"));
    EXPECT_EQ(francium.atomicMass, QStringLiteral("(223)"));
    EXPECT_EQ(francium.shells, QStringLiteral("2,8,18,32,18,8,1"));
    EXPECT_EQ(francium.outerConfiguration, QStringLiteral("7s1"));
    EXPECT_EQ(francium.meltingPoint, QStringLiteral("27"));
    EXPECT_EQ(francium.boilingPoint, QStringLiteral("N/A"));

    const ElementFields hydrogen = SplitElementRecord(QStringLiteral("Hydrogen,氢,1,1.0079,1/1s1,-259.1,-252.87,H"));
    EXPECT_EQ(hydrogen.shells, QStringLiteral("1"));
    EXPECT_EQ(hydrogen.boilingPoint, QStringLiteral("-252.87"));
    const ElementFields unnamed = SplitElementRecord(QStringLiteral("Name,,104,(261),2,8/6d2,N/AC,N/A,Xx"));
    EXPECT_EQ(unnamed.chineseName, QString());
    EXPECT_EQ(unnamed.meltingPoint, QStringLiteral("N/AC"));
    // A broken record gives what it has and empty fields after that.
    const ElementFields broken = SplitElementRecord(QStringLiteral("Name,名,1"));
    EXPECT_EQ(broken.englishName, QStringLiteral("Name"));
    EXPECT_EQ(broken.chineseName, QStringLiteral("名"));
    EXPECT_EQ(broken.atomicNumber, QString());
}

// Every record is well formed and tells the truth about itself.
TEST(ElementTable, RecordsAreConsistent) {
    std::set<int> numbers;
    for (const QString& record : ElementTable()) {
        const ElementFields fields = SplitElementRecord(record);
        const int z = fields.atomicNumber.toInt();
        EXPECT_TRUE(numbers.insert(z).second) << z;
        EXPECT_FALSE(fields.englishName.isEmpty());
        EXPECT_FALSE(fields.chineseName.isEmpty()) << z;
        EXPECT_FALSE(fields.boilingPoint.isEmpty()) << z;
        int electrons = 0;
        for (const QString& shell : fields.shells.split(u','))
            electrons += shell.toInt();
        EXPECT_EQ(electrons, z) << record.toStdString();
    }
    EXPECT_EQ(numbers.size(), ElementTable().size());
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), int(ElementTable().size()));
}

// Today's values: IUPAC's abridged atomic weights, valence configurations as
// Chinese textbooks write them, melting points of PubChem.
TEST(ElementTable, CurrentValues) {
    const struct {
        const char* symbol;
        const char* weight;
        const char* valence;
        const char* melting;
    } cases[] = {
        {"Fe", "55.845", "3d6 4s2", "1538"},      {"Cr", "51.996", "3d5 4s1", "1907"},
        {"Cu", "63.546", "3d10 4s1", "1084.62"}, {"Pd", "106.42", "4d10", "1554.9"},
        {"Ce", "140.12", "4f1 5d1 6s2", "798"},  {"Th", "232.04", "6d2 7s2", "1750"},
        {"Ar", "39.95", "3s2 3p6", "-189.3"},   {"Pb", "207.2", "6s2 6p2", "327.46"},
        {"Tc", "(97)", "4d5 5s2", "2157"},        {"Og", "(294)", "7s2 7p6", "N/A"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> record = FindElement(QString::fromUtf8(c.symbol));
        ASSERT_TRUE(record) << c.symbol;
        const ElementFields fields = SplitElementRecord(*record);
        EXPECT_EQ(fields.atomicMass, QString::fromUtf8(c.weight)) << c.symbol;
        EXPECT_EQ(fields.outerConfiguration, QString::fromUtf8(c.valence)) << c.symbol;
        EXPECT_EQ(fields.meltingPoint, QString::fromUtf8(c.melting)) << c.symbol;
    }
}

TEST(ElementTable, SpellingsAndNames) {
    const auto name = [](const char* symbol) {
        return SplitElementRecord(*FindElement(QString::fromUtf8(symbol)));
    };
    EXPECT_EQ(name("V").chineseName, QStringLiteral("钒"));
    EXPECT_EQ(name("Bh").englishName, QStringLiteral("Bohrium"));
    EXPECT_EQ(name("Pa").englishName, QStringLiteral("Protactinium"));
    EXPECT_EQ(name("P").englishName, QStringLiteral("Phosphorus"));
    EXPECT_EQ(name("Mt").chineseName, QStringLiteral("鿏"));
    EXPECT_EQ(name("Rf").chineseName, QStringLiteral("\U0002CB3B"));
    EXPECT_EQ(name("Og").chineseName, QStringLiteral("鿫"));
}

TEST(ElementCells, FormTheEighteenColumnTable) {
    const std::vector<ElementCell> cells = ElementCells();
    std::set<std::pair<int, int>> places;
    for (const ElementCell& cell : cells) {
        EXPECT_TRUE(places.insert({cell.row, cell.column}).second) << cell.symbol.toStdString();
        EXPECT_GE(cell.column, 1);
        EXPECT_LE(cell.column, 18);
    }
    const auto at = [&](int index) { return cells[size_t(index - 1)]; };
    EXPECT_EQ(at(57).symbol, QStringLiteral("La"));
    EXPECT_EQ(at(58).symbol, QStringLiteral("Hf"));
    EXPECT_EQ(at(76).symbol, QStringLiteral("Rf"));
    EXPECT_EQ(at(82).symbol, QStringLiteral("Ds"));
    EXPECT_EQ(at(90).symbol, QStringLiteral("Og"));
    EXPECT_EQ(at(91).symbol, QStringLiteral("Ce"));
    EXPECT_EQ(at(118).symbol, QStringLiteral("Lr"));
    EXPECT_EQ(std::make_pair(at(2).row, at(2).column), std::make_pair(1, 18));       // He
    EXPECT_EQ(std::make_pair(at(5).row, at(5).column), std::make_pair(2, 13));       // B
    EXPECT_EQ(std::make_pair(at(57).row, at(57).column), std::make_pair(6, 3));      // La
    EXPECT_EQ(std::make_pair(at(58).row, at(58).column), std::make_pair(6, 4));      // Hf
    EXPECT_EQ(std::make_pair(at(90).row, at(90).column), std::make_pair(7, 18));     // Og
    EXPECT_EQ(std::make_pair(at(91).row, at(91).column), std::make_pair(8, 4));      // Ce
    EXPECT_EQ(std::make_pair(at(118).row, at(118).column), std::make_pair(9, 17));   // Lr

    const QSet<QString> gases = {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"};
    int artificial = 0;
    for (const ElementCell& cell : cells) {
        EXPECT_EQ(cell.state == ElementState::Gas, gases.contains(cell.symbol)) << cell.symbol.toStdString();
        EXPECT_EQ(cell.state == ElementState::Liquid, cell.symbol == "Br" || cell.symbol == "Hg");
        artificial += cell.state == ElementState::Artificial;
    }
    EXPECT_EQ(artificial, 27);
    EXPECT_EQ(at(43).state, ElementState::Artificial);   // Tc
    EXPECT_EQ(at(26).state, ElementState::Solid);        // Fe
}

}  // namespace
