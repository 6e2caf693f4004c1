// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/element_table.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"

namespace velundo {

const QStringList& ElementTable() {
    static const QStringList table = [] {
        QStringList records;
        if (!HasResourceText(catalogue::kElements))
            return records;
        for (const QString& line : LoadResourceText(catalogue::kElements).split(QStringLiteral("\r\n"))) {
            if (!line.isEmpty())
                records.push_back(line);
        }
        return records;
    }();
    return table;
}

}  // namespace velundo
