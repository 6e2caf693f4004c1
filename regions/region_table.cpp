// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/region_table.h"

#include "texts/text_rules.h"
#include "texts/catalogue.h"

namespace velundo {

RegionTable LoadRegionTable() {
    return RecordTable::FromTexts(catalogue::kRegionsFirst, catalogue::kRegionsLast);
}

QStringList FindRegionsByText(const RegionTable& table, QStringView text) {
    if (IsBlankInput(text))
        return {};
    const QString key = FoldCase(text);
    return table.select([&](const QString& line) { return line.contains(key); });
}

QStringList FindRegionsByProvince(const RegionTable& table, QStringView province) {
    if (IsBlankInput(province))
        return {};
    // The tab stands only before the name.
    const QString key = u'\t' + FoldCase(province);
    return table.select([&](const QString& line) { return line.contains(key); });
}

QString RegionNameForCode(const RegionTable& table, QStringView code) {
    if (code.size() != 6)
        return {};
    const QString key = FoldCase(code) + u'\t';
    for (const QString& line : table.lines()) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return {};
}

QString IdAddressLine(const RegionTable& table, QStringView number) {
    const QString name = RegionNameForCode(table, number.left(6));
    return name.isEmpty() ? QString() : QStringLiteral("地址：") + name;
}

}  // namespace velundo
