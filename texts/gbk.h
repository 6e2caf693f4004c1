// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velundo {

// The two-byte code of `c` in GBK (code page 936), e.g. 啊 -> 0xB0A1; 0 when
// `c` has no two-byte GBK code (ASCII, characters outside GBK, surrogates).
quint16 GbkCode(char32_t c);

inline bool IsTwoByteGbk(char32_t c) { return GbkCode(c) != 0; }

// The first character of `text` (a whole code point, surrogate pairs joined),
// or 0 for an empty text.
char32_t FirstCharacter(const QString& text);

}  // namespace velundo
