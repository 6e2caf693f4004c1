// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the bilingual dictionaries: a search of the whole word
// list, which is kept in memory between keystrokes.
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

// The longest lists and a key found nowhere (a full scan).
void BM_EnglishKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    size_t found = 0;
    for (auto _ : state) {
        found = FindEnglishWords(Words(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " words");
}
BENCHMARK_CAPTURE(BM_EnglishKeystroke, s, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnglishKeystroke, C, "C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnglishKeystroke, none, "qqq")->Unit(benchmark::kMicrosecond);

void BM_ChineseKeystroke(benchmark::State& state, const char* typed) {
    const QString key = QString::fromUtf8(typed);
    size_t found = 0;
    for (auto _ : state) {
        found = FindChineseWords(Words(), key).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(found) + " words");
}
BENCHMARK_CAPTURE(BM_ChineseKeystroke, de, "的")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChineseKeystroke, shangwu, "上午")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChineseKeystroke, none, "龘龘")->Unit(benchmark::kMicrosecond);

// Opening a screen builds the list once.
void BM_LoadWordList(benchmark::State& state) {
    InstallEmbeddedTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadWordList().size());
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

}  // namespace
