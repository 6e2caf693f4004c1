// SPDX-License-Identifier: GPL-3.0-or-later
// The region and postal tables on malformed texts (no TAB, stray CR, huge
// lines), searched with an arbitrary key as each box and list of their
// screens does.
#include "fuzz/fuzz_text.h"
#include "regions/postal_table.h"
#include "regions/region_table.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <map>

using namespace velundo;

// Pieces: the key, two region texts, two postal texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 5);
    const int numbers[] = {catalogue::kRegionsFirst, catalogue::kRegionsFirst + 1, catalogue::kPostalFirst,
                           catalogue::kPostalFirst + 1};
    std::map<int, QString> texts;
    for (size_t i = 1; i < pieces.size(); ++i)
        texts[numbers[i - 1]] = pieces[i];
    const ScopedResourceStore store(texts);
    const QString& key = pieces[0];

    const RegionTable regions = LoadRegionTable();
    FindRegionsByText(regions, key);
    FindRegionsByProvince(regions, key);
    RegionNameForCode(regions, key);
    IdAddressLine(regions, key);

    const PostalTable postal = LoadPostalTable();
    FindPostalByAreaCode(postal, key);
    FindPostalByField(postal, key);
    return 0;
}
