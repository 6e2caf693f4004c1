// SPDX-License-Identifier: GPL-3.0-or-later
// The text store reader on arbitrary blobs, and the packer and reader
// agreeing on arbitrary texts.
#include "fuzz/fuzz_text.h"
#include "texts/store_packer.h"
#include "texts/string_store.h"

#include <cstdlib>
#include <map>

using namespace velundo;

namespace {

// Every text of a blob that claims to be a store can be read to its end.
void ReadBlob(const uint8_t* data, size_t size) {
    const StringStore store(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!store.isValid())
        return;
    unsigned sum = 0;
    for (const int number : store.numbersIn(0, 65535)) {
        const QString text = store.text(number);
        if (text.isEmpty())
            std::abort();   // numbersIn lists only numbers holding a text
        for (const QChar unit : text)
            sum += unit.unicode();
    }
    volatile unsigned keep = sum;
    (void)keep;
}

// Texts packed into a store read back unchanged.
void RoundTrip(const uint8_t* data, size_t size) {
    const uint8_t* rest = data;
    size_t left = size;
    const int first = int(fuzz::TakeNumber(rest, left, 2) % 65535) + 1;
    std::map<int, QString> texts;
    int number = first;
    for (const QString& text : fuzz::FuzzTexts(rest, left, 40)) {
        texts[number] = text;
        number = number % 65535 + 1 + int(text.size() % 17);
        if (number > 65535)
            break;
    }
    const QByteArray blob = PackStringStore(texts);
    const StringStore store(blob);
    if (!store.isValid())
        std::abort();
    for (const auto& [n, text] : texts) {
        if (store.text(n) != text || store.contains(n) != !text.isEmpty())
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        ReadBlob(data + 1, size - 1);
    else
        RoundTrip(data + 1, size - 1);
    return 0;
}
