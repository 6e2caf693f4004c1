// SPDX-License-Identifier: GPL-3.0-or-later
// The region and postal lookups: building a table when a screen opens, and
// one keystroke's search of the whole table.
#include "regions/postal_table.h"
#include "regions/region_table.h"
#include "texts/embedded_texts.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

const RegionTable& Regions() {
    static const RegionTable regions = [] {
        InstallEmbeddedTexts();
        return 读取身份证();
    }();
    return regions;
}

const PostalTable& Postal() {
    static const PostalTable postal = [] {
        InstallEmbeddedTexts();
        return 读取邮政编码();
    }();
    return postal;
}

void BM_LoadRegionTable(benchmark::State& state) {
    InstallEmbeddedTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(读取身份证());
}
BENCHMARK(BM_LoadRegionTable)->Unit(benchmark::kMicrosecond);

// "1" finds nearly every record (the longest list), "龘" none (a full scan).
void BM_RegionKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindRegionsByText(Regions(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " regions");
}
BENCHMARK_CAPTURE(BM_RegionKeystroke, one, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionKeystroke, none, "龘")->Unit(benchmark::kMicrosecond);

void BM_PostalKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindPostalByField(Postal(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " records");
}
BENCHMARK_CAPTURE(BM_PostalKeystroke, two, "2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PostalKeystroke, none, "龘")->Unit(benchmark::kMicrosecond);

}  // namespace
