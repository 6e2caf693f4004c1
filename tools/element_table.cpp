// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/element_table.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"

namespace velundo {

const QStringList& ElementTable() {
    static const QStringList table = [] {
        QStringList records;
        if (!HasResourceText(catalogue::kElements))
            return records;
        ForEachLine(LoadResourceText(catalogue::kElements), [&](QStringView line) {
            if (!line.isEmpty())
                records.push_back(line.toString());
        });
        return records;
    }();
    return table;
}

}  // namespace velundo
