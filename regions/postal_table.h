// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/record_table.h"

#include <QStringView>

namespace velundo {

// Postal records "area code TAB postal code TAB county TAB province"
// (0550 TAB 233100 TAB 凤阳 TAB 安徽), grouped by province in the order of the
// province list, then by area code and postal code. "无" is an area code the
// data does not have, "00" a postal code it does not have.
using PostalTable = RecordTable;

// Builds the postal table from the postal texts of the store.
PostalTable LoadPostalTable();

// The lines that begin with `areaCode`. Blank input finds nothing.
QStringList FindPostalByAreaCode(const PostalTable& table, QStringView areaCode);

// The lines in which a field after the first (postal code, county, province)
// begins with `text`. Blank input finds nothing.
QStringList FindPostalByField(const PostalTable& table, QStringView text);

}  // namespace velundo
