// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace velundo {

// Monthly personal income tax on `income` with the tax-free `threshold`, by
// the nine-bracket table with quick deductions; never negative.
double IncomeTax(double income, double threshold);

// A tax in yuan as plain decimal: rounded to 15 significant digits, no digit
// grouping, a fraction only when there is one (12.5, 115).
QString FormatTax(double tax);

// "应缴个人所得税额=" + tax + "元".
QString TaxMessage(double tax);

// The amount a box of the calculator holds: a non-negative whole number
// written in digits 0–9 only. Nothing for an empty box, any other character,
// or a number too large to hold.
std::optional<double> ParseWholeAmount(const QString& text);

}  // namespace velundo
