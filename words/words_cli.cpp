// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"
#include "words/word_entry.h"
#include "words/word_list.h"
#include "words/word_search.h"

namespace velundo::cli {

namespace {

// Prints the words a screen would list for `typed`, one a line.
int PrintWords(WordFinder find, const QString& typed) {
    QString out;
    for (const WordHit& hit : find(LoadWordList(), typed))
        out += hit.word + u'\n';
    if (!out.isEmpty())
        PrintText(out);
    return 0;
}

int ListEnglishWords(const QStringList& args) {
    if (args.size() != 1 || args[0].isEmpty())
        return UsageError("en needs one word or the beginning of one");
    if (!StartsEnglishSearch(args[0]))
        return UsageError("en: the word must begin with a letter (A to z)");
    return PrintWords(FindEnglishWords, args[0]);
}

int ListChineseWords(const QStringList& args) {
    if (args.size() != 1 || args[0].isEmpty())
        return UsageError("zh needs one Chinese text");
    if (!StartsChineseSearch(args[0]))
        return UsageError("zh: the text must begin with a Chinese character or sign (two-byte GBK)");
    return PrintWords(FindChineseWords, args[0]);
}

int ShowEnglishEntry(const QStringList& args) {
    if (args.size() != 1 || args[0].isEmpty())
        return UsageError("en-entry needs one word");
    const WordList list = LoadWordList();
    const std::vector<int> lines = LinesOfWord(list, args[0]);
    if (lines.empty())
        return Failure(QStringLiteral("no entry for \"%1\" (en %1 lists the words that begin so)")
                           .arg(args[0]));
    QString out;
    for (int line : lines)
        out += WordEntryText(list, line) + QStringLiteral("\r\n");
    PrintText(out);
    return 0;
}

}  // namespace

void RegisterWordCommands(Registry& registry) {
    registry.add({"en", "en PREFIX", "lists the English words that begin with PREFIX, ignoring case",
                  ListEnglishWords});
    registry.add({"en-entry", "en-entry WORD", "shows every line of the English word WORD",
                  ShowEnglishEntry});
    registry.add({"zh", "zh TEXT", "lists the English words whose meanings hold the Chinese TEXT",
                  ListChineseWords});
}

}  // namespace velundo::cli
