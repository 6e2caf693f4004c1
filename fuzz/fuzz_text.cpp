// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_text.h"

#include <algorithm>
#include <cstring>

namespace velundo::fuzz {

namespace {

constexpr char16_t kChosenUnits[] = {
    // CJK characters the data and the searches use.
    u'一', u'上', u'午', u'京', u'的', u'贾', u'啊', u'中', u'国', u'人', u'日', u'比',
    u'是', u'北', u'海', u'无', u'龘', u'丨', u'丶', u'丿', u'乙', u'亅', u'〇', u'鿿',
    // Lone surrogates (pairs come from two bytes in a row).
    0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83D, 0xDE00, 0xD840, 0xDC0B,
    // Lower case of another length or shape.
    u'İ', u'ẞ', u'Σ', u'ς', u'ﬀ', 0x212A /* Kelvin */, 0x212B /* Angstrom */, u'ŉ', u'ß', u'ÿ', u'Ÿ', u'É',
    // Full-width forms and CJK punctuation.
    u'Ａ', u'ｚ', u'０', u'９', u'、', u'。', u'，', u'；', u'：', u'（', u'）', u'【',
    u'】', u'《', u'》', u'　', u'—', u'…', u'·', u'～',
    // Invisible, reversing and line-separating characters.
    0x200B, 0x200D, 0xFEFF, 0xFFFE, 0xFFFF, 0xFFFD, 0x202E, 0x0301, 0x00A0, 0x0085,
    0x2028, 0x2029, 0x0000,
    // Pinyin with tone marks.
    u'ā', u'á', u'ǎ', u'à', u'ü', u'ǖ', u'ǘ', u'ǚ', u'ǜ', u'ê',
};
constexpr size_t kChosenCount = sizeof(kChosenUnits) / sizeof(kChosenUnits[0]);
static_assert(kChosenCount <= 128);

constexpr int kRepeat = 1000;

char16_t UnitFor(uint8_t byte) {
    if (byte < 0x80)
        return byte;
    const size_t pick = byte - 0x80;
    if (pick < kChosenCount)
        return kChosenUnits[pick];
    // The rest spread over the CJK block.
    return char16_t(0x4E00 + (pick * 331) % 0x51A6);
}

}  // namespace

QString FuzzText(const uint8_t* data, size_t size) {
    QString text;
    text.reserve(qsizetype(std::min<size_t>(size, kLongestText)));
    for (size_t i = 0; i < size && text.size() < kLongestText; ++i) {
        if (data[i] == 0x7F && !text.isEmpty()) {
            const qsizetype room = kLongestText - text.size();
            text.append(QString(std::min<qsizetype>(kRepeat, room), text.back()));
            continue;
        }
        text.append(QChar(UnitFor(data[i])));
    }
    return text;
}

std::vector<QString> FuzzTexts(const uint8_t* data, size_t size, size_t count) {
    std::vector<QString> texts;
    size_t start = 0;
    while (texts.size() + 1 < count) {
        const uint8_t* nul = static_cast<const uint8_t*>(memchr(data + start, 0, size - start));
        if (!nul)
            break;
        const size_t end = size_t(nul - data);
        texts.push_back(FuzzText(data + start, end - start));
        start = end + 1;
    }
    texts.push_back(FuzzText(data + start, size - start));
    return texts;
}

uint64_t TakeNumber(const uint8_t*& data, size_t& size, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes && size > 0; ++i, ++data, --size)
        value |= uint64_t(*data) << (8 * i);
    return value;
}

}  // namespace velundo::fuzz
