// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/embedded_texts.h"
#include "texts/string_store.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

// The largest text of the store.
int LargestText() {
    int largest = 0;
    qsizetype size = -1;
    for (int n : ResourceStore()->numbersIn(1, 65535)) {
        if (LoadResourceText(n).size() > size) {
            largest = n;
            size = LoadResourceText(n).size();
        }
    }
    return largest;
}

void BM_LoadLargestText(benchmark::State& state) {
    InstallEmbeddedTexts();
    const int number = LargestText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadResourceText(number));
    state.SetLabel("text " + std::to_string(number));
}
BENCHMARK(BM_LoadLargestText);

}  // namespace

BENCHMARK_MAIN();
