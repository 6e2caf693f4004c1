// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/input_text.h"

#include <QChar>

namespace velundo {

qsizetype CharacterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

}  // namespace velundo
