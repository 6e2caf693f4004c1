// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_entry.h"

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

}  // namespace velundo
