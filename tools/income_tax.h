// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velundo {

// The laws the calculator knows, the one in force first.
enum class TaxLaw {
    Since2019,   // annual table, cumulative withholding, 5,000 a month tax-free
    From2011,    // threshold 3,500, seven monthly brackets (2011-09 to 2018)
    From2006,    // nine monthly brackets, a threshold of the user's (1,600 in 2006)
};

// Monthly personal income tax on `income` with the tax-free `threshold`, by
// the nine-bracket table of 2006 with quick deductions; never negative.
double IncomeTax(double income, double threshold);

// Monthly tax on a wage under the 2011 law: `income` less the social
// insurance and housing fund paid (`insurance`) and the threshold of 3,500,
// by the seven-bracket table; never negative, in yuan and fen.
double IncomeTax2011(double income, double insurance = 0);

// A year of a resident's wage under the 2019 law, withheld by the cumulative
// method: each month the year's income so far, less 5,000 a month, the
// special deductions (`insurance`: social insurance and housing fund) and the
// special additional deductions (`deductions`), is taxed by the annual table,
// and what earlier months withheld is subtracted (never below 0). A one-time
// annual bonus is taxed on its own by the table converted to months.
struct YearOfWages {
    std::array<double, 12> withheld{};   // tax withheld in months 1-12, yuan and fen
    std::array<double, 12> takeHome{};   // wage less insurance and withheld tax
    double total = 0;                    // the year's tax on the wage
    double bonusTax = 0;
    double bonusAfterTax = 0;
};
YearOfWages Withholding2019(double wage, double insurance, double deductions, double bonus = 0);

// The tax on a one-time annual bonus taxed on its own (the rule in force
// through 2027): the rate and quick deduction of the monthly table that
// bonus / 12 falls in.
double AnnualBonusTax(double bonus);

// The year of `Withholding2019` as lines of text: one a month (month,
// withheld tax, take-home pay), the year's total, and the bonus when there is one.
QStringList WithholdingLines(const YearOfWages& year, bool withBonus);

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
