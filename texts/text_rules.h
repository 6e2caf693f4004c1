// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace velundo {

// The small rules on texts that every part of the program follows.

// Input boxes start no work for an empty text or a single space.
inline bool IsBlankInput(QStringView text) { return text.isEmpty() || text == u" "; }

// A text of one or more of the ASCII digits 0-9 and nothing else.
bool IsAllDigits(QStringView text);

// The whole character at the start of `text` (a surrogate pair stays whole);
// empty for an empty text.
QStringView FirstCodePoint(QStringView text);

// Characters in `text`, a surrogate pair counting as one.
qsizetype CodePointCount(QStringView text);

// Lower case for comparison, one UTF-16 unit for one, so that a position in
// the folded text is the same position in the stored one. Searches that
// ignore case fold keys and data with it.
QString FoldCase(QStringView text);

// `text` with its line breaks as text boxes and terminals take them: CR LF and
// a lone CR become LF.
QString ToLineFeeds(QString text);

// Calls `take(line)` for each line of a stored text. Lines end at LF, a CR
// before it is dropped; the empty rest after a final line break is no line.
template <typename Take>
void ForEachLine(QStringView text, Take take) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        if (stop > start && text[stop - 1] == u'\r')
            --stop;
        take(text.sliced(start, stop - start));
        start = next;
    }
}

}  // namespace velundo
