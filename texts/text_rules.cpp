// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/text_rules.h"

namespace velundo {

bool IsAllDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QStringView FirstCodePoint(QStringView text) {
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return text.first(2);
    return text.first(qMin<qsizetype>(1, text.size()));
}

qsizetype CodePointCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QString FoldCase(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, text[i + 1]));
            const bool keepsWidth = QChar::requiresSurrogates(lower);
            out[i] = keepsWidth ? QChar(QChar::highSurrogate(lower)) : c;
            out[i + 1] = keepsWidth ? QChar(QChar::lowSurrogate(lower)) : text[i + 1];
            ++i;
        } else {
            out[i] = c.toLower();
        }
    }
    return folded;
}

QString ToLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

}  // namespace velundo
