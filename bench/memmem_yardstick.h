// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <benchmark/benchmark.h>

namespace velundo {

// The yardstick of a search: one plain memmem pass finding every occurrence of
// `key` in the stored texts `first`..`last` (UTF-16 bytes, as the program
// holds them). Shown beside the search's own time as the counter memmem_us,
// so that one run gives the ratio.
void ReportMemmemYardstick(benchmark::State& state, int first, int last, const QString& key);

}  // namespace velundo
