// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace velundo {

// Input boxes start no work for an empty text or a single space.
inline bool IsBlankInput(QStringView text) { return text.isEmpty() || text == u" "; }

// Characters in `text`, a surrogate pair counting as one.
qsizetype CharacterCount(QStringView text);

}  // namespace velundo
