// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the bilingual dictionaries: a search of the whole word
// list, which is kept in memory between keystrokes.
#include "bench/memmem_yardstick.h"
#include "texts/catalogue.h"
#include "texts/embedded_texts.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

const WordList& Words() {
    static const WordList words = [] {
        InstallEmbeddedTexts();
        return LoadWordList();
    }();
    return words;
}

// The longest lists and keys found nowhere (a full scan).
void BM_Keystroke(benchmark::State& state, WordFinder find, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    size_t found = 0;
    for (auto _ : state) {
        found = find(Words(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " words");
    ReportMemmemYardstick(state, catalogue::kWordsFirst, catalogue::kWordsLast, key);
}
BENCHMARK_CAPTURE(BM_Keystroke, english_s, FindEnglishWords, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, english_C, FindEnglishWords, "C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, english_none, FindEnglishWords, "qqq")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, chinese_de, FindChineseWords, "的")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, chinese_shangwu, FindChineseWords, "上午")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, chinese_none, FindChineseWords, "龘龘")->Unit(benchmark::kMicrosecond);

// Opening a screen builds the list once.
void BM_LoadWordList(benchmark::State& state) {
    InstallEmbeddedTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadWordList().size());
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

}  // namespace
