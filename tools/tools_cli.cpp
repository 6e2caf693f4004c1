// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"
#include "tools/file_split.h"
#include "tools/income_tax.h"
#include "tools/periodic_table.h"
#include "tools/split_messages.h"

namespace velundo::cli {

namespace {

// The value after option `name` ("--bonus 20000"), taken out of `args`; 0
// when the option is not given, nothing when its value is not a whole amount.
std::optional<double> TakeAmountOption(QStringList& args, const QString& name) {
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return 0.0;
    if (at + 1 >= args.size())
        return std::nullopt;
    const std::optional<double> value = ParseWholeAmount(args[at + 1]);
    args.remove(at, 2);
    return value;
}

int Tax(const QStringList& given) {
    QStringList args = given;
    QString law = QStringLiteral("2006");
    if (const qsizetype at = args.indexOf(QStringLiteral("--law")); at >= 0) {
        if (at + 1 >= args.size())
            return UsageError("--law needs 2019, 2011 or 2006");
        law = args[at + 1];
        args.remove(at, 2);
    }
    const std::optional<double> insurance = TakeAmountOption(args, QStringLiteral("--insurance"));
    const std::optional<double> deduction = TakeAmountOption(args, QStringLiteral("--deduction"));
    const std::optional<double> bonus = TakeAmountOption(args, QStringLiteral("--bonus"));
    if (!insurance || !deduction || !bonus)
        return UsageError("--insurance, --deduction and --bonus take whole numbers of yuan, written in digits");
    std::optional<double> income;
    if (!args.isEmpty())
        income = ParseWholeAmount(args[0]);

    if (law == QStringLiteral("2019")) {
        if (args.size() != 1 || !income)
            return UsageError("tax --law 2019 needs the monthly wage in whole yuan");
        PrintText(WithholdingLines(Withholding2019(*income, *insurance, *deduction, *bonus), *bonus > 0)
                      .join(u'\n'));
        return 0;
    }
    if (*deduction > 0 || *bonus > 0)
        return UsageError("--deduction and --bonus belong to the 2019 law (--law 2019)");
    if (law == QStringLiteral("2011")) {
        if (args.size() != 1 || !income)
            return UsageError("tax --law 2011 needs the monthly income in whole yuan");
        PrintText(TaxMessage(IncomeTax2011(*income, *insurance)));
        return 0;
    }
    if (law != QStringLiteral("2006"))
        return UsageError("the law is 2019, 2011 or 2006");
    if (*insurance > 0)
        return UsageError("--insurance does not belong to the 2006 law; lower the income instead");
    if (args.isEmpty() || args.size() > 2)
        return UsageError("tax needs the monthly income and, optionally, the threshold (default 1600)");
    const std::optional<double> threshold = args.size() == 2 ? ParseWholeAmount(args[1]) : 1600.0;
    if (!income || !threshold)
        return UsageError("income and threshold are whole numbers of yuan, written in digits");
    PrintText(TaxMessage(IncomeTax(*income, *threshold)));
    return 0;
}

int Element(const QStringList& args) {
    if (args.size() != 1)
        return UsageError("element needs one element symbol, e.g. Cl");
    const std::optional<QString> record = FindElement(args[0].trimmed(), Qt::CaseInsensitive);
    if (!record)
        return Failure(QStringLiteral("no element with the symbol %1").arg(args[0]));
    const ElementFields fields = SplitElementRecord(*record);
    PrintText(QStringLiteral("元素英文名：%1\n元素中文名：%2\n原子序数：%3\n原子量：%4\n"
                             "价电子：%5\n核外电子排布：%6\n熔点：%7\n沸点：%8")
                  .arg(fields.englishName, fields.chineseName, fields.atomicNumber, fields.atomicMass,
                       fields.outerConfiguration, fields.shells, fields.meltingPoint, fields.boilingPoint));
    return 0;
}

int Split(const QStringList& args) {
    const bool bySize = !args.isEmpty() && args[0] == QStringLiteral("--size");
    const bool byCount = !args.isEmpty() && args[0] == QStringLiteral("--count");
    if (args.size() != 3 || !(bySize || byCount))
        return UsageError("split needs --size KB FILE or --count N FILE");
    const std::optional<int> number = ParsePieceNumber(args[1]);
    if (!number)
        return UsageError(QStringLiteral("the piece size or count is a whole number from 1 to %1")
                              .arg(kLargestPieceNumber));
    const SplitOutcome outcome = bySize ? SplitBySize(args[2], *number) : SplitByCount(args[2], *number);
    if (outcome.result != SplitOutcome::Result::Done) {
        // On one line, even when a file name holds a line break.
        const SplitMessage message = SplitOutcomeMessage(outcome, args[1]);
        QString text = message.lines.join(u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        if (!message.heading.isEmpty())
            text = message.heading + QStringLiteral("：") + text;
        return Failure(text);
    }
    PrintText(SplitOutcomeReport(outcome));
    return 0;
}

}  // namespace

void RegisterToolCommands(Registry& registry) {
    registry.add({"tax",
                  "tax INCOME [THRESHOLD] | tax --law 2011 INCOME [--insurance YUAN] | "
                  "tax --law 2019 WAGE [--insurance YUAN] [--deduction YUAN] [--bonus YUAN]",
                  "personal income tax: by the 2006 table (threshold 1600 unless given), the 2011 law, or "
                  "the year's withholding under the law in force since 2019",
                  Tax});
    registry.add({"element", "element SYMBOL", "the facts of one element of the periodic table", Element});
    registry.add({"split", "split --size KB FILE | split --count N FILE",
                  "cuts FILE into numbered pieces and writes the merge file beside them", Split});
}

}  // namespace velundo::cli
