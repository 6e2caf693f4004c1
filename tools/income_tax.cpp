// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/income_tax.h"

#include <array>
#include <cmath>

namespace velundo {

namespace {

struct TaxBracket {
    double upTo;             // the bracket's upper bound, included
    double rate;
    double quickDeduction;
};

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

double IncomeTax(double income, double threshold) {
    const double taxable = income - threshold;
    if (!(taxable > 0))
        return 0;
    for (const TaxBracket& bracket : kBrackets) {
        if (taxable <= bracket.upTo)
            return std::max(0.0, taxable * bracket.rate - bracket.quickDeduction);
    }
    return 0;   // not reached: the last bracket has no upper bound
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
