// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/income_tax.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velundo {

namespace {

struct TaxBracket {
    double upTo;             // the bracket's upper bound, included
    double rate;
    double quickDeduction;
};

// Annual table of the 2019 law (comprehensive income).
constexpr std::array<TaxBracket, 7> kAnnual2019{{
    {36000, 0.03, 0},
    {144000, 0.1, 2520},
    {300000, 0.2, 16920},
    {420000, 0.25, 31920},
    {660000, 0.3, 52920},
    {960000, 0.35, 85920},
    {INFINITY, 0.45, 181920},
}};

// The 2019 table converted to months, for the annual bonus.
constexpr std::array<TaxBracket, 7> kMonthly2019{{
    {3000, 0.03, 0},
    {12000, 0.1, 210},
    {25000, 0.2, 1410},
    {35000, 0.25, 2660},
    {55000, 0.3, 4410},
    {80000, 0.35, 7160},
    {INFINITY, 0.45, 15160},
}};

// Monthly table of the 2011 law.
constexpr std::array<TaxBracket, 7> kMonthly2011{{
    {1500, 0.03, 0},
    {4500, 0.1, 105},
    {9000, 0.2, 555},
    {35000, 0.25, 1005},
    {55000, 0.3, 2755},
    {80000, 0.35, 5505},
    {INFINITY, 0.45, 13505},
}};

constexpr double kThreshold2011 = 3500;
constexpr double kMonthlyAllowance2019 = 5000;

template <size_t N>
double ByTable(double taxable, const std::array<TaxBracket, N>& table) {
    if (!(taxable > 0))
        return 0;
    for (const TaxBracket& bracket : table) {
        if (taxable <= bracket.upTo)
            return std::max(0.0, taxable * bracket.rate - bracket.quickDeduction);
    }
    return 0;   // not reached: the last bracket has no upper bound
}

// To yuan and fen.
double Fen(double yuan) { return std::round(yuan * 100) / 100; }

constexpr std::array<TaxBracket, 9> kBrackets{{
    {500, 0.05, 0},
    {2000, 0.1, 25},
    {5000, 0.15, 125},
    {20000, 0.2, 375},
    {40000, 0.25, 1375},
    {60000, 0.3, 3375},
    {80000, 0.35, 6375},
    {100000, 0.4, 10375},
    {INFINITY, 0.45, 15375},
}};

}  // namespace

double IncomeTax(double income, double threshold) { return ByTable(income - threshold, kBrackets); }

double IncomeTax2011(double income, double insurance) {
    return Fen(ByTable(income - insurance - kThreshold2011, kMonthly2011));
}

YearOfWages Withholding2019(double wage, double insurance, double deductions, double bonus) {
    YearOfWages year;
    double withheldSoFar = 0;
    for (int month = 1; month <= 12; ++month) {
        const double taxable = month * (wage - kMonthlyAllowance2019 - insurance - deductions);
        const double due = Fen(ByTable(taxable, kAnnual2019));
        const double withheld = std::max(0.0, Fen(due - withheldSoFar));
        withheldSoFar += withheld;
        year.withheld[size_t(month - 1)] = withheld;
        year.takeHome[size_t(month - 1)] = Fen(wage - insurance - withheld);
    }
    year.total = Fen(withheldSoFar);
    year.bonusTax = AnnualBonusTax(bonus);
    year.bonusAfterTax = Fen(bonus - year.bonusTax);
    return year;
}

double AnnualBonusTax(double bonus) {
    if (!(bonus > 0))
        return 0;
    for (const TaxBracket& bracket : kMonthly2019) {
        if (bonus / 12 <= bracket.upTo)
            return Fen(std::max(0.0, bonus * bracket.rate - bracket.quickDeduction));
    }
    return 0;   // not reached
}

QStringList WithholdingLines(const YearOfWages& year, bool withBonus) {
    QStringList lines;
    for (size_t month = 0; month < 12; ++month) {
        lines << QStringLiteral("%1月\t预扣 %2\t到手 %3")
                     .arg(month + 1)
                     .arg(FormatTax(year.withheld[month]), FormatTax(year.takeHome[month]));
    }
    lines << QStringLiteral("全年预扣合计 %1").arg(FormatTax(year.total));
    if (withBonus) {
        lines << QStringLiteral("年终奖税额 %1\t税后 %2")
                     .arg(FormatTax(year.bonusTax), FormatTax(year.bonusAfterTax));
    }
    return lines;
}

QString FormatTax(double tax) {
    const QString shortest = QString::number(tax, 'g', 15);
    if (!shortest.contains(u'e'))
        return shortest;
    // From 10^15 on, 'g' switches to an exponent; write the 15 significant
    // digits followed by zeros instead.
    const QString scientific = QString::number(tax, 'e', 14);   // d.dddddddddddddde+XX
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e).remove(u'.');
    return digits + QString(exponent - (digits.size() - 1), u'0');
}

QString TaxMessage(double tax) {
    return QStringLiteral("应缴个人所得税额=") + FormatTax(tax) + QStringLiteral("元");
}

std::optional<double> ParseWholeAmount(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace velundo
