// SPDX-License-Identifier: GPL-3.0-or-later
// The character dictionary on the embedded data: loading the table (meant
// to stay within 15 ms), one record text, pinyin typed for the pinyin search,
// and the longest list rule.
#include "bench/memmem_yardstick.h"
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_table.h"
#include "chardict/typed_syllable.h"
#include "texts/catalogue.h"
#include "texts/embedded_texts.h"

#include <benchmark/benchmark.h>

using namespace velundo;

namespace {

bool HaveCharacterData(benchmark::State& state) {
    InstallEmbeddedTexts();
    LoadCharacterTable();
    if (IsCharacterTableLoaded())
        return true;
    state.SkipWithError("the build carries no character data");
    return false;
}

void BM_LoadCharacterTable(benchmark::State& state) {
    if (!HaveCharacterData(state))
        return;
    for (auto _ : state) {
        LoadCharacterTable();
        benchmark::DoNotOptimize(Characters().recordCount());
    }
    state.SetLabel(std::to_string(Characters().recordCount()) + " records");
}
BENCHMARK(BM_LoadCharacterTable)->Unit(benchmark::kMillisecond);

void BM_FormatCharacterRecord(benchmark::State& state) {
    if (!HaveCharacterData(state))
        return;
    // A record from the middle of the table.
    const QString character = Characters().field(Characters().recordCount() / 2, kCharacter).toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatCharacterRecord(character));
}
BENCHMARK(BM_FormatCharacterRecord)->Unit(benchmark::kMicrosecond);

// One keystroke on the lookup screen: a character typed into Text1 (its
// record text), and a stroke-order prefix typed into Text3 with any total.
void BM_CharacterKeystroke(benchmark::State& state, bool strokeOrder, const char* typed) {
    if (!HaveCharacterData(state))
        return;
    const QString key = QString::fromUtf8(typed);
    for (auto _ : state) {
        if (strokeOrder)
            benchmark::DoNotOptimize(ListCharactersByStrokes(kAnyStrokes, key));
        else
            benchmark::DoNotOptimize(FormatCharacterRecord(key));
    }
    ReportMemmemYardstick(state, catalogue::kCharacterFirst, catalogue::kCharacterLast, key);
}
BENCHMARK_CAPTURE(BM_CharacterKeystroke, direct_jia, false, "贾")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CharacterKeystroke, stroke_order_2511, true, "2511")->Unit(benchmark::kMicrosecond);

// Pinyin typed for the pinyin search: the characters of every tone of a
// syllable (jia, lv), of one tone (jia3), and the initial and syllable that
// typing picks.
void BM_TypedSyllable(benchmark::State& state, bool pick, const char* typed) {
    if (!HaveCharacterData(state))
        return;
    const QString key = QString::fromUtf8(typed);
    for (auto _ : state) {
        if (pick)
            benchmark::DoNotOptimize(ChooseTypedSyllable(key));
        else
            benchmark::DoNotOptimize(ListCharactersForTypedSyllable(key));
    }
    ReportMemmemYardstick(state, catalogue::kCharacterFirst, catalogue::kCharacterLast, key);
}
BENCHMARK_CAPTURE(BM_TypedSyllable, characters_jia, false, "jia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypedSyllable, characters_jia3, false, "jia3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypedSyllable, characters_lv, false, "lv")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypedSyllable, characters_yi, false, "yi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypedSyllable, pick_jia3, true, "jia3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypedSyllable, pick_zh, true, "zh")->Unit(benchmark::kMicrosecond);

// The longest list: every record.
void BM_ListEveryCharacterByStrokes(benchmark::State& state) {
    if (!HaveCharacterData(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ListCharactersByStrokes(kAnyStrokes, u""));
}
BENCHMARK(BM_ListEveryCharacterByStrokes)->Unit(benchmark::kMillisecond);

}  // namespace
