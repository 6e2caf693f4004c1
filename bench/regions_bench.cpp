// SPDX-License-Identifier: GPL-3.0-or-later
// The region and postal lookups: building a table when a screen opens, and
// one keystroke's search of the whole table.
#include "bench/memmem_yardstick.h"
#include "regions/postal_table.h"
#include "regions/region_table.h"
#include "texts/catalogue.h"
#include "texts/embedded_texts.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

const RegionTable& Regions() {
    static const RegionTable regions = [] {
        InstallEmbeddedTexts();
        return LoadRegionTable();
    }();
    return regions;
}

const PostalTable& Postal() {
    static const PostalTable postal = [] {
        InstallEmbeddedTexts();
        return LoadPostalTable();
    }();
    return postal;
}

void BM_LoadRegionTable(benchmark::State& state) {
    InstallEmbeddedTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRegionTable());
}
BENCHMARK(BM_LoadRegionTable)->Unit(benchmark::kMicrosecond);

// "1" finds nearly every record (the longest list), "京" a province's
// records, "龘" none (a full scan).
void BM_RegionKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindRegionsByText(Regions(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " regions");
    ReportMemmemYardstick(state, catalogue::kRegionsFirst, catalogue::kRegionsLast, key);
}
BENCHMARK_CAPTURE(BM_RegionKeystroke, one, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionKeystroke, jing, "京")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionKeystroke, none, "龘")->Unit(benchmark::kMicrosecond);

void BM_PostalKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindPostalByField(Postal(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " records");
    ReportMemmemYardstick(state, catalogue::kPostalFirst, catalogue::kPostalLast, key);
}
BENCHMARK_CAPTURE(BM_PostalKeystroke, two, "2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PostalKeystroke, none, "龘")->Unit(benchmark::kMicrosecond);

// The area code box: "0" begins every area code.
void BM_AreaCodeKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindPostalByAreaCode(Postal(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " records");
    ReportMemmemYardstick(state, catalogue::kPostalFirst, catalogue::kPostalLast, key);
}
BENCHMARK_CAPTURE(BM_AreaCodeKeystroke, zero, "0")->Unit(benchmark::kMicrosecond);

}  // namespace
