// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/periodic_table.h"

#include "tools/element_table.h"

#include <QSet>
#include <array>

namespace velundo {

std::optional<QString> FindElement(const QString& symbol, Qt::CaseSensitivity sensitivity) {
    if (symbol.isEmpty())
        return std::nullopt;
    for (const QString& record : ElementTable()) {
        // The symbol is the record's last field.
        if (QStringView(record).mid(record.lastIndexOf(u',') + 1).compare(symbol, sensitivity) == 0)
            return record;
    }
    return std::nullopt;
}

ElementFields SplitElementRecord(const QString& record) {
    // Each field ends at its separator: four commas, a "/", three commas.
    static constexpr std::array<char16_t, 8> kSeparators{u',', u',', u',', u',', u'/', u',', u',', u','};
    std::array<QString, 8> field;
    qsizetype start = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        const qsizetype end = record.indexOf(QChar(kSeparators[i]), start);
        if (end < 0)
            break;
        field[i] = record.mid(start, end - start);
        start = end + 1;
    }
    return {field[0], field[1], field[2], field[3], field[4], field[5], field[6], field[7]};
}

namespace {

// The YS index's element: the cells run in table order, except that
// elements 104–118 follow Ac and come before the lanthanides.
int CellElement(int index) {
    if (index <= 57)
        return index;            // H–La
    if (index <= 75)
        return index + 14;       // Hf–Ac
    if (index <= 90)
        return index + 28;       // Rf–Og
    if (index <= 104)
        return index - 33;       // Ce–Lu
    return index - 15;           // Th–Lr
}

// Row and column of element `z` in the 18-column table.
std::pair<int, int> CellPlace(int z) {
    if (z <= 2)
        return {1, z == 1 ? 1 : 18};
    static constexpr std::array<int, 7> kPeriodStart{1, 3, 11, 19, 37, 55, 87};
    int period = 7;
    while (z < kPeriodStart[size_t(period - 1)])
        --period;
    const int offset = z - kPeriodStart[size_t(period - 1)];
    switch (period) {
    case 2:
    case 3:
        return {period, offset < 2 ? offset + 1 : offset + 11};
    case 4:
    case 5:
        return {period, offset + 1};
    default:
        if (offset < 3)
            return {period, offset + 1};
        if (offset < 17)   // the lanthanides and actinides, in two rows below
            return {period == 6 ? 8 : 9, offset + 1};
        return {period, offset - 13};
    }
}

ElementState StateOf(const QString& symbol) {
    static const QSet<QString> gases = {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"};
    static const QSet<QString> liquids = {"Br", "Hg"};
    static const QSet<QString> artificial = {"Tc", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg",
                                             "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og", "Np", "Pu",
                                             "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};
    if (gases.contains(symbol))
        return ElementState::Gas;
    if (liquids.contains(symbol))
        return ElementState::Liquid;
    if (artificial.contains(symbol))
        return ElementState::Artificial;
    return ElementState::Solid;
}

}  // namespace

std::vector<ElementCell> ElementCells() {
    // Symbols by atomic number, from the records.
    QStringList symbols(119);
    for (const QString& record : ElementTable()) {
        const qsizetype last = record.lastIndexOf(u',');
        symbols[SplitElementRecord(record).atomicNumber.toInt()] = record.mid(last + 1);
    }
    std::vector<ElementCell> cells;
    for (int index = 1; index <= 118; ++index) {
        const int z = CellElement(index);
        const auto [row, column] = CellPlace(z);
        cells.push_back({index, z, symbols[z], StateOf(symbols[z]), row, column});
    }
    return cells;
}

}  // namespace velundo
