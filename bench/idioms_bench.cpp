// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the idiom dictionary: a search over the idiom texts kept
// in memory, by characters or by pinyin (target: 2 ms or less).
#include "bench/memmem_yardstick.h"
#include "idioms/idiom_search.h"
#include "texts/catalogue.h"
#include "texts/embedded_texts.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

void BM_IdiomIndexBuild(benchmark::State& state) {
    InstallEmbeddedTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(IdiomIndex().recordCount());
}
BENCHMARK(BM_IdiomIndexBuild)->Unit(benchmark::kMillisecond);

// Keys: a character that begins hundreds of idioms (the list fills up), a
// two-character prefix, a whole idiom; then pinyin: initials, the whole
// reading run together and with spaces, tone digits, the letter that begins
// the most readings (every one of them is tried for a whole match), initials
// and a syllable repeated under it, and two initials that begin many.
void BM_IdiomKeystroke(benchmark::State& state) {
    static const QString keys[] = {QStringLiteral("一"),          QStringLiteral("一日"),
                                   QStringLiteral("比比皆是"),    QStringLiteral("bbjs"),
                                   QStringLiteral("bibijieshi"),  QStringLiteral("bi bi jie"),
                                   QStringLiteral("bi3bi3"),      QStringLiteral("y"),
                                   QStringLiteral("yxyy"),        QStringLiteral("yiyiyiyi"),
                                   QStringLiteral("zz")};
    InstallEmbeddedTexts();
    const IdiomIndex index;
    const QString& key = keys[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(index.find(key));
    state.SetLabel(key.toStdString());
    ReportMemmemYardstick(state, catalogue::kIdiomsFirst, catalogue::kIdiomsLast, key);
}
BENCHMARK(BM_IdiomKeystroke)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

void BM_IdiomEntry(benchmark::State& state) {
    InstallEmbeddedTexts();
    const IdiomIndex index;
    for (auto _ : state)
        benchmark::DoNotOptimize(index.entryText(QStringLiteral("做张做智")));
}
BENCHMARK(BM_IdiomEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
