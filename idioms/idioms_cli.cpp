// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"
#include "texts/text_rules.h"
#include "idioms/idiom_search.h"
#include "idioms/readings.h"
#include "texts/string_store.h"

namespace velundo::cli {

namespace {

int ListIdioms(const QStringList& args) {
    if (args.size() != 1 || IsBlankInput(args[0]))
        return UsageError("idiom needs one search text: the idiom or its beginning, in characters or pinyin");
    const QStringList idioms = FindIdioms(args[0]);
    if (idioms.isEmpty())
        return Failure(QStringLiteral("no idiom begins with %1, in characters or pinyin").arg(args[0]));
    PrintText(idioms.join(u'\n'));
    return 0;
}

int ShowIdiomEntry(const QStringList& args) {
    if (args.size() != 1 || args[0].isEmpty())
        return UsageError("idiom-entry needs one idiom");
    const QString entry = IdiomEntryText(args[0]);
    if (entry.isEmpty())
        return Failure(QStringLiteral("no idiom begins with %1").arg(args[0]));
    PrintText(entry);
    return 0;
}

int ShowReading(const QStringList& args) {
    const QStringList& titles = ReadingTitles();
    if (args.isEmpty()) {
        QStringList list;
        for (int i = 0; i < titles.size(); ++i)
            list << QStringLiteral("%1\t%2").arg(i + 1).arg(titles[i]);
        PrintText(list.join(u'\n'));
        return 0;
    }
    bool ok = false;
    const int n = args.size() == 1 ? args[0].toInt(&ok) : 0;
    if (!ok || n < 1 || n > titles.size())
        return UsageError(QStringLiteral("reading needs a number from 1 to %1 (none lists the titles)")
                              .arg(titles.size()));
    const int number = ReadingNumber(titles[n - 1]);
    if (!HasResourceText(number))
        return Failure(QStringLiteral("the store holds no text for %1").arg(titles[n - 1]));
    PrintText(LoadResourceText(number));
    return 0;
}

}  // namespace

void RegisterIdiomCommands(Registry& registry) {
    registry.add({"idiom", "idiom TEXT",
                  "lists the idioms that begin with TEXT: characters, initials (bbjs) or pinyin "
                  "(bibijieshi, \"bi bi jie\", bi3bi3); at most 300, whole matches first",
                  ListIdioms});
    registry.add({"idiom-entry", "idiom-entry IDIOM", "prints the dictionary entry of IDIOM", ShowIdiomEntry});
    registry.add({"reading", "reading [N]", "prints classical reading N; without N lists the readings",
                  ShowReading});
}

}  // namespace velundo::cli
