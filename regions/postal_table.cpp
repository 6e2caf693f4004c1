// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/postal_table.h"

#include "texts/text_rules.h"
#include "texts/catalogue.h"

namespace velundo {

PostalTable LoadPostalTable() {
    return RecordTable::FromTexts(catalogue::kPostalFirst, catalogue::kPostalLast);
}

QStringList FindPostalByAreaCode(const PostalTable& table, QStringView areaCode) {
    if (IsBlankInput(areaCode))
        return {};
    const QString key = FoldCase(areaCode);
    return table.select([&](const QString& line) { return line.startsWith(key); });
}

QStringList FindPostalByField(const PostalTable& table, QStringView text) {
    if (IsBlankInput(text))
        return {};
    const QString key = u'\t' + FoldCase(text);
    return table.select([&](const QString& line) { return line.contains(key); });
}

}  // namespace velundo
