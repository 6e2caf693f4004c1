// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/embedded_texts.h"
#include "texts/string_store.h"

#include <benchmark/benchmark.h>

// The packed texts built into the executable (texts/embedded_texts_blob.S).
extern "C" const char velundo_texts_blob[];
extern "C" const char velundo_texts_blob_end[];

using namespace velundo;

namespace {

// Opening the store: reading the directory of the texts built in.
void BM_OpenStore(benchmark::State& state) {
    const auto blob = QByteArray::fromRawData(velundo_texts_blob, velundo_texts_blob_end - velundo_texts_blob);
    for (auto _ : state) {
        const StringStore store(blob);
        benchmark::DoNotOptimize(store.isValid());
    }
    state.SetLabel(std::to_string(blob.size() / 1024) + " KiB");
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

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
