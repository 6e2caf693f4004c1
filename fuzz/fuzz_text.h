// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace velundo::fuzz {

// The longest text the store holds, in UTF-16 code units.
inline constexpr qsizetype kLongestText = 65535;

// Turns fuzz input into text that reaches the record syntax quickly. Bytes
// below 0x7F stand for themselves (TAB, CR, LF, digits, Latin letters); 0x7F
// repeats the unit before it a thousand times (huge lines and fields); bytes
// from 0x80 pick units that have caught text code out: the data's CJK
// characters, lone surrogates, characters whose lower case has another
// length, full-width forms, invisible and line-separating characters. The
// text stops at kLongestText units.
QString FuzzText(const uint8_t* data, size_t size);

// Splits the input at NUL bytes and makes a text of each piece (at most
// `count` pieces; the last one takes the rest).
std::vector<QString> FuzzTexts(const uint8_t* data, size_t size, size_t count);

// Reads a whole number of the input's first bytes, little-endian, and moves
// past them; 0 once the input is used up.
uint64_t TakeNumber(const uint8_t*& data, size_t& size, size_t bytes);

// A broken promise of the code under test: libFuzzer keeps the input.
inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace velundo::fuzz
