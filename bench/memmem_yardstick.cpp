// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/memmem_yardstick.h"

#include "texts/string_store.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace velundo {

namespace {

size_t CountOccurrences(const std::vector<QString>& texts, const QString& key) {
    const auto* needle = reinterpret_cast<const char*>(key.utf16());
    const size_t needleBytes = size_t(key.size()) * 2;
    size_t found = 0;
    for (const QString& text : texts) {
        const auto* start = reinterpret_cast<const char*>(text.utf16());
        const char* end = start + size_t(text.size()) * 2;
        for (const char* at = start;;) {
            const void* hit = memmem(at, size_t(end - at), needle, needleBytes);
            if (!hit)
                break;
            ++found;
            at = static_cast<const char*>(hit) + 2;   // next code unit
        }
    }
    return found;
}

}  // namespace

void ReportMemmemYardstick(benchmark::State& state, int first, int last, const QString& key) {
    std::vector<QString> texts;
    for (int number : ResourceStore()->numbersIn(first, last))
        texts.push_back(LoadResourceText(number));
    if (texts.empty() || key.isEmpty())
        return;
    // The quickest of several timed batches of passes, per pass.
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        int passes = 0;
        const auto start = Clock::now();
        auto elapsed = Clock::duration::zero();
        while (elapsed < std::chrono::milliseconds(10)) {
            benchmark::DoNotOptimize(CountOccurrences(texts, key));
            ++passes;
            elapsed = Clock::now() - start;
        }
        best = std::min(best, std::chrono::duration<double, std::micro>(elapsed).count() / passes);
    }
    state.counters["memmem_us"] = best;
}

}  // namespace velundo
