// SPDX-License-Identifier: GPL-3.0-or-later
// The idiom index on malformed idiom texts, searched and opened with an
// arbitrary key.
#include "fuzz/fuzz_text.h"
#include "idioms/idiom_search.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <cstdlib>
#include <map>

using namespace velundo;

// Pieces: the key, then up to three idiom texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 4);
    std::map<int, QString> texts;
    for (size_t i = 1; i < pieces.size(); ++i)
        texts[catalogue::kIdiomsFirst + int(i) - 1] = pieces[i];
    const ScopedResourceStore store(texts);
    const IdiomIndex index;
    const QString& key = pieces[0];
    const QStringList found = index.find(key);
    if (found.size() > kMaxIdiomResults)
        std::abort();
    index.entryText(key);
    for (const QString& idiom : found.mid(0, 5))
        index.entryText(idiom);
    if (FoldCase(key).size() != key.size())
        std::abort();
    IdiomHelpText(index.recordCount());
    return 0;
}
