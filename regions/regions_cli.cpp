// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"
#include "regions/id_generator.h"
#include "regions/identity_number.h"
#include "regions/identity_texts.h"
#include "regions/postal_table.h"
#include "regions/region_table.h"


namespace velundo::cli {

namespace {

QString Lines(const QStringList& lines) { return lines.join(u'\n'); }

// A lookup command: `find` over the table `load` gives, with the one text
// argument; `accepts` says which texts are fit to look for. Exit status 1
// when nothing is found.
Command SearchCommand(const QString& name, const QString& usage, const QString& description,
                      RecordTable (*load)(), QStringList (*find)(const RecordTable&, QStringView),
                      bool (*accepts)(const QString&)) {
    return {name, usage, description, [=](const QStringList& args) {
                if (args.size() != 1 || IsBlankInput(args[0]) || !accepts(args[0]))
                    return UsageError(QStringLiteral("usage: %1").arg(usage));
                const QStringList found = find(load(), args[0]);
                if (found.isEmpty())
                    return 1;
                PrintText(Lines(found));
                return 0;
            }};
}

bool AnyText(const QString&) { return true; }

bool AllDigits(const QString& text) { return IsAllDigits(text); }

int CheckCommand(const QStringList& args) {
    if (args.size() != 1 || IsBlankInput(args[0]))
        return UsageError(QStringLiteral("id-check needs one identity number"));
    const IdCheck check = CheckIdNumber(args[0]);
    const IdCheckTexts texts = ShownIdCheck(check);
    QStringList shown = {texts.lengthNote, texts.verdict, texts.birthDate, texts.sex};
    if (check.valid())
        shown.append(IdAddressLine(LoadRegionTable(), args[0]));
    shown.removeAll(QString());
    if (!shown.isEmpty())
        PrintText(Lines(shown));
    return check.valid() ? 0 : 1;
}

int UpgradeCommand(const QStringList& args) {
    if (args.size() != 1)
        return UsageError(QStringLiteral("id-upgrade needs one 15-digit identity number"));
    const IdUpgrade upgrade = UpgradeIdNumber(args[0]);
    const IdUpgradeTexts texts = ShownIdUpgrade(upgrade);
    QStringList shown = {texts.lengthNote, texts.result};
    shown.removeAll(QString());
    if (!shown.isEmpty())
        PrintText(Lines(shown));
    return upgrade.verdict == IdVerdict::Valid ? 0 : 1;
}

int GenerateCommand(const QStringList& args) {
    if (args.size() != 6)
        return UsageError(QStringLiteral("id-generate needs: region yyyy mm dd 男|女 count"));
    if (args[4] != u"男" && args[4] != u"女")
        return UsageError(QStringLiteral("the sex is 男 or 女"));
    bool isNumber = false;
    const int count = args[5].toInt(&isNumber);
    if (isNumber && count > LargestIdBatch(args[4]))
        return UsageError(QStringLiteral("at most %1 numbers for %2: the sequence number has three digits")
                              .arg(LargestIdBatch(args[4])).arg(args[4]));
    const IdBatch batch = GenerateIdNumbers(args[0], args[1], args[2], args[3], args[4], isNumber ? count : 0);
    if (batch.refusal != IdBatchRefusal::None)
        return Failure(IdBatchRefusalText(batch.refusal));
    PrintText(ShownIdBatch(batch));
    return 0;
}

}  // namespace

void RegisterRegionCommands(Registry& registry) {
    registry.add({"id-check", "id-check NUMBER",
                  "checks an 18-character identity number (exit 1 when it is wrong)", CheckCommand});
    registry.add({"id-upgrade", "id-upgrade NUMBER", "gives the 18-character form of a 15-digit identity number",
                  UpgradeCommand});
    registry.add({"id-generate", "id-generate REGION YYYY MM DD 男|女 N",
                  "makes N valid identity numbers for a region, birth date and sex", GenerateCommand});
    registry.add(SearchCommand("region", "region TEXT", "region codes whose code or name contains TEXT (exit 1: none)",
                               LoadRegionTable, FindRegionsByText, AnyText));
    registry.add(SearchCommand("region-province", "region-province NAME",
                               "region codes of a province given by its short name, e.g. 北京 (exit 1: none)",
                               LoadRegionTable, FindRegionsByProvince, AnyText));
    registry.add(SearchCommand("postal", "postal TEXT",
                               "postal records whose postal code, county or province begins with TEXT (exit 1: none)",
                               LoadPostalTable, FindPostalByField, AnyText));
    registry.add(SearchCommand("area-code", "area-code DIGITS",
                               "postal records whose area code begins with DIGITS (exit 1: none)", LoadPostalTable,
                               FindPostalByAreaCode, AllDigits));
}

}  // namespace velundo::cli
