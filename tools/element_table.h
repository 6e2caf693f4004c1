// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace velundo {

// The element records of the text store, in order of atomic number. A record
// is one line of comma-separated fields:
//   English name, Chinese name, atomic number, atomic weight (a mass number in
//   parentheses for an element without a standard atomic weight), electrons
//   per shell (comma-separated, ended by "/" instead of a comma), valence
//   electron configuration ("3d6 4s2"), melting point, boiling point (in °C;
//   "N/A" when unknown), symbol.
const QStringList& ElementTable();

}  // namespace velundo
