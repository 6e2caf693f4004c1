// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_table.h"
#include "chardict/typed_syllable.h"
#include "cli/cli_registry.h"

#include <cstdio>

namespace velundo::cli {

namespace {

// Prints one item a line; an empty list is a failure that `nothing`
// explains on standard error.
int PrintList(const QStringList& items, const QString& nothing) {
    if (items.isEmpty())
        return Failure(nothing);
    PrintText(items.join(u'\n'));
    return 0;
}

// A command over the loaded character table that takes `min` to `max`
// arguments.
Command TableCommand(QString name, QString usage, QString description, int min, int max,
                     std::function<int(const QStringList&)> run) {
    return {std::move(name), usage, std::move(description),
            [usage, min, max, run = std::move(run)](const QStringList& args) {
                if (args.size() < min || args.size() > max)
                    return UsageError(QStringLiteral("usage: velundo-cli %1").arg(usage));
                LoadCharacterTable();
                return run(args);
            }};
}

}  // namespace

void RegisterCharacterCommands(Registry& registry) {
    registry.add(TableCommand(
        "char", "char TEXT", "prints the record text of the first character of TEXT", 1, 1,
        [](const QStringList& args) {
            if (args[0].isEmpty())
                return UsageError("char needs a character");
            const QString text = FormatCharacterRecord(args[0]);
            PrintText(text);
            return text == kCharacterNotFound ? 1 : 0;
        }));
    registry.add(TableCommand(
        "syllables", "syllables INITIAL", "lists the pinyin syllables of an initial (a, ch, zh …)",
        1, 1, [](const QStringList& args) {
            return PrintList(ListSyllablesForInitial(args[0]),
                             QStringLiteral("no syllable begins with the initial \"%1\" (initials: %2)")
                                 .arg(args[0], PinyinInitials().join(u' ')));
        }));
    registry.add(TableCommand(
        "by-syllable", "by-syllable SYLLABLE",
        "lists the characters read SYLLABLE: jia (every tone), jia3 or jiǎ, lv or lü", 1, 1,
        [](const QStringList& args) {
            return PrintList(ListCharactersForTypedSyllable(args[0]),
                             QStringLiteral("no character reads \"%1\"").arg(args[0]));
        }));
    registry.add(TableCommand(
        "radicals", "radicals STROKES", "lists the radicals of STROKES strokes", 1, 1,
        [](const QStringList& args) {
            return PrintList(ListRadicalsForStrokes(args[0]),
                             QStringLiteral("no radical has \"%1\" strokes (stroke counts: %2)")
                                 .arg(args[0], RadicalStrokeChoices().join(u' ')));
        }));
    registry.add(TableCommand(
        "by-radical", "by-radical RADICAL [STROKES|--strokes]",
        "lists the characters filed under RADICAL (with STROKES more strokes), or their stroke counts",
        1, 2, [](const QStringList& args) {
            const QString notFiled = QStringLiteral("no character is filed under the radical \"%1\"").arg(args[0]);
            if (args.size() == 1)
                return PrintList(ListCharactersForRadical(args[0]).characters, notFiled);
            if (args[1] == QStringLiteral("--strokes"))
                return PrintList(ListCharactersForRadical(args[0]).remainingStrokes, notFiled);
            return PrintList(ListCharactersForRadicalAndStrokes(args[0], args[1]),
                             QStringLiteral("no character under the radical \"%1\" has \"%2\" more strokes")
                                 .arg(args[0], args[1]));
        }));
    registry.add(TableCommand(
        "by-strokes", "by-strokes TOTAL|任意 [STROKE-ORDER]",
        "lists the characters of TOTAL strokes whose stroke order begins so (1 横 2 竖 3 撇 4 捺 5 折)",
        1, 2, [](const QStringList& args) {
            return PrintList(ListCharactersByStrokes(args[0], args.value(1)),
                             QStringLiteral("no character has \"%1\" strokes with a stroke order beginning \"%2\" "
                                            "(TOTAL is a whole number or 任意; strokes 1 横 2 竖 3 撇 4 捺 5 折)")
                                 .arg(args[0], args.value(1)));
        }));
    registry.add(TableCommand(
        "char-table", "char-table", "counts the character table's records, syllables and radicals", 0, 0,
        [](const QStringList&) {
            const CharacterTable& table = Characters();
            PrintText(QStringLiteral("records %1\nsyllables %2\nradicals %3")
                          .arg(table.recordCount()).arg(table.syllableCount()).arg(table.radicalCount()));
            for (const QString& problem : table.problems())
                std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
            return table.problems().isEmpty() ? 0 : 1;
        }));
}

}  // namespace velundo::cli
