// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_entry.h"

#include "words/word_list.h"
#include "words/word_search.h"

namespace velundo {

QString FormatWordEntry(QStringView line) {
    const QString crlf = QStringLiteral("\r\n");
    QString entry = crlf.repeated(4) + u'\t';
    for (QChar c : line) {
        if (c == u'\t')
            entry += crlf.repeated(3);
        entry += c;
    }
    return entry;
}

QString WordEntryText(const WordList& list, int line) {
    const QStringView stored = list.line(line);
    const QStringList bases = BaseWordsOf(stored);
    if (bases.isEmpty())
        return FormatWordEntry(stored);
    // The word's own meanings, if it has any; then "protected → protect" and
    // protect's entry below it.
    const QString crlf = QStringLiteral("\r\n");
    QString entry = crlf.repeated(4);
    if (!IsInflectedForm(stored))
        entry = FormatWordEntry(WithoutBaseWords(stored)) + crlf.repeated(3);
    for (qsizetype i = 0; i < bases.size(); ++i) {
        if (i > 0)
            entry += crlf.repeated(3);
        entry += u'\t' + list.word(line).toString() + QStringLiteral(" → ") + bases[i];
        if (const std::optional<int> base = list.lineOfWord(bases[i]))
            entry += crlf.repeated(3) + FormatWordEntry(list.line(*base)).mid(4 * crlf.size());
    }
    return entry;
}

}  // namespace velundo
