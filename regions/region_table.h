// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/record_table.h"

#include <QStringView>

namespace velundo {

// Region records "code TAB full name" (110101 TAB 北京市东城区), ascending by
// code: a code ending in 0000 names a province, one ending in 00 a
// prefecture, any other a county.
using RegionTable = RecordTable;

// Builds the region table from the region texts of the store.
RegionTable LoadRegionTable();

// The lines that contain `text` anywhere (code or name), folded to lower case.
// Blank input finds nothing.
QStringList FindRegionsByText(const RegionTable& table, QStringView text);

// The lines whose name begins with `province` (a province list item).
QStringList FindRegionsByProvince(const RegionTable& table, QStringView province);

// The name of the region with the six-character `code`; empty when no record
// has that code (no shorter code is tried).
QString RegionNameForCode(const RegionTable& table, QStringView code);

// "地址：" + the region name of the first six characters of a checked
// identity number; empty when the region is not in the table.
QString IdAddressLine(const RegionTable& table, QStringView number);

}  // namespace velundo
