// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/gbk.h"

#include <array>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace velundo {

namespace {

// Decodes the GBK byte pair `lead`, `trail` into one BMP character, or 0 when
// the pair encodes none.
#ifdef _WIN32
char16_t DecodeGbkPair(unsigned char lead, unsigned char trail) {
    const char bytes[2] = {char(lead), char(trail)};
    wchar_t out[2] = {};
    const int n = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, out, 2);
    return n == 1 ? char16_t(out[0]) : 0;
}
#else
char16_t DecodeGbkPair(unsigned char lead, unsigned char trail) {
    static const iconv_t converter = iconv_open("UTF-16LE", "GBK");
    if (converter == iconv_t(-1))
        return 0;
    char in[2] = {char(lead), char(trail)};
    char16_t out[2] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0
        || outLeft != sizeof out - sizeof(char16_t))
        return 0;
    return out[0];
}
#endif

// Code point -> two-byte GBK code, built once by decoding every two-byte
// sequence with the system's GBK tables.
const std::array<quint16, 0x10000>& GbkTable() {
    static const std::unique_ptr<std::array<quint16, 0x10000>> table = [] {
        auto codes = std::make_unique<std::array<quint16, 0x10000>>();
        codes->fill(0);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char16_t c = DecodeGbkPair(lead, trail);
                // Private-use mappings of the user-defined areas are not characters.
                if (c != 0 && !(c >= 0xE000 && c <= 0xF8FF) && (*codes)[c] == 0)
                    (*codes)[c] = quint16(lead << 8 | trail);
            }
        }
        return codes;
    }();
    return *table;
}

}  // namespace

quint16 GbkCode(char32_t c) {
    if (c < 0x80 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return GbkTable()[c];
}

char32_t FirstCharacter(const QString& text) {
    if (text.isEmpty())
        return 0;
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

}  // namespace velundo
