// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace velundo {

// The element records in table order: elements 1–57 (H to La), 72–89 (Hf to
// Ac), 104–109 (Rf to Mt), 58–71 (Ce to Lu), 90–103 (Th to Lr), 110–118 (Ds to
// Og). A record is one line of comma-separated fields:
//   English name, Chinese name, atomic number, atomic mass (a mass number in
//   parentheses for unstable elements), electrons per shell (comma-separated,
//   ended by "/" instead of a comma), outer electron configuration, melting
//   point, boiling point (in °C; "N/AC" and "N/A" when unknown), symbol.
const QStringList& ElementTable();

}  // namespace velundo
