// SPDX-License-Identifier: GPL-3.0-or-later
// What a person waits for: from a key press (or an input method's commit, or
// a click on a list row) delivered to the real screen, with the real data, to
// the end of the painting that shows the answer. Each case runs
// VELUNDO_PAINT_RUNS times (100 unless set) and reports the median and the
// 99th percentile, beside the search (or entry text) alone, timed by the
// same calls as the search benchmarks, in the same runs. Before each run the
// screen is brought back to the state the input starts from, untimed.
// Target: p99 within one frame at 60 Hz (16 ms), and the median no more than
// 5 ms above the search alone. bench/run runs it on Xvfb; without DISPLAY it
// uses the offscreen platform.
#include "bench/paint_clock.h"
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "idioms/idiom_search.h"
#include "regions/postal_table.h"
#include "regions/region_table.h"
#include "shell/look.h"
#include "shell/main_window.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "texts/embedded_texts.h"
#include "words/word_entry.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace velundo;

namespace {

PaintClock& Clock() { return *static_cast<PaintClock*>(QCoreApplication::instance()); }

int Runs() {
    const char* set = std::getenv("VELUNDO_PAINT_RUNS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 100;
}

// The value below which `share` of `values` lie (nearest rank).
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::ceil(share * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// A screen opened from the menu, as the program opens it (made afresh over
// the main window, its start-up work run), shown until the case is over.
class OpenScreen {
public:
    explicit OpenScreen(ScreenId id) : screen_(CreateScreen(id, &menu_)) {
        menu_.show();
        screen_->move(menu_.pos());
        screen_->show();
        screen_->activateWindow();
        if (!QTest::qWaitForWindowExposed(screen_.get())) {
            std::fprintf(stderr, "the screen did not show\n");
            std::exit(1);
        }
        Clock().settle();
    }
    ~OpenScreen() { screen_->returnToMenu(); }

    template <typename Widget>
    Widget* find(const char* name) const {
        auto* widget = screen_->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget) {   // the screen has changed: the case must follow it
            std::fprintf(stderr, "the screen has no control %s\n", name);
            std::exit(1);
        }
        return widget;
    }

private:
    MainWindow menu_;
    std::unique_ptr<SubScreen> screen_;
};

// Typed as a person types: a key for a digit or letter ("\b" for Backspace),
// the input method's commit for Chinese.
void Type(QWidget* box, const QString& text) {
    if (text.size() == 1 && text.front().unicode() < 0x80) {
        const QChar c = text.front();
        const int key = c == u'\b'     ? Qt::Key_Backspace
                        : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                       : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &release);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// A left click on row `row` of `list`: press and release.
void Click(QAbstractItemView* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &event);
    }
}

// One case: `prepare` (untimed) brings the screen to where the input starts,
// `deliver` is the input, `shows` the widgets that show the answer, and
// `search` the logic's own work for that input.
struct Case {
    std::function<void(int run)> prepare;
    std::function<void(int run)> deliver;
    QList<QWidget*> shows;
    std::function<void(int run)> search;
};

void TimeCase(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        std::vector<double> toPaint, handled, processor, searchAlone;
        for (int run = 0; run < Runs(); ++run) {
            c.prepare(run);
            Clock().settle();
            const long long ns = Clock().timeToPaint([&] { c.deliver(run); }, c.shows);
            if (ns < 0) {
                state.SkipWithError("the answer was not painted within 5 s");
                return;
            }
            toPaint.push_back(double(ns) / 1e6);
            handled.push_back(double(Clock().handledNs()) / 1e6);
            processor.push_back(double(Clock().processorNs()) / 1e6);
            const long long start = MonotonicNs();
            c.search(run);
            searchAlone.push_back(double(MonotonicNs() - start) / 1e6);
        }
        state.SetIterationTime(Percentile(toPaint, 0.5) / 1e3);
        state.counters["p99_ms"] = Percentile(toPaint, 0.99);
        state.counters["handled_ms"] = Percentile(handled, 0.5);
        state.counters["cpu_p99_ms"] = Percentile(processor, 0.99);
        state.counters["search_ms"] = Percentile(searchAlone, 0.5);
        state.counters["search_p99_ms"] = Percentile(searchAlone, 0.99);
        state.counters["runs"] = double(toPaint.size());
    }
}

#define PAINT_BENCHMARK(function, name, ...)                                                        \
    BENCHMARK_CAPTURE(function, name, __VA_ARGS__)->UseManualTime()->Iterations(1)->Unit(          \
        benchmark::kMillisecond)

// A search box: before each run it holds `before` (typed, then emptied again
// unless `keep`), so that the list shows another answer; then `typed` arrives.
Case BoxCase(QLineEdit* box, const QString& before, bool keep, const QString& typed, QWidget* shows,
             std::function<void()> search) {
    return {[=](int) {
                box->setText(before);
                if (!keep)
                    box->clear();
            },
            [=](int) { Type(box, typed); }, {shows}, [search](int) { search(); }};
}

const WordList& Words() {
    static const WordList words = LoadWordList();
    return words;
}

// 汉字字典, 直接输入: the record of a character typed (another one before).
void BM_KeyToPaintCharacter(benchmark::State& state, const char* typed) {
    OpenScreen screen(ScreenId::CharacterDictionary);
    const QString key = QString::fromUtf8(typed);
    Case c = BoxCase(screen.find<QLineEdit>("Text1"), QStringLiteral("一"), false, key,
                     screen.find<QWidget>("Text2"),
                     [key] { benchmark::DoNotOptimize(FormatCharacterRecord(key)); });
    c.shows << screen.find<QWidget>("Text4");
    TimeCase(state, c);
}
PAINT_BENCHMARK(BM_KeyToPaintCharacter, direct_jia, "贾");

// 汉字字典, 笔数检字 with any total: a key typed into the stroke order
// `before`, leaving `after` in the box.
void BM_KeyToPaintStrokeOrder(benchmark::State& state, const char* before, const char* typed, const char* after) {
    OpenScreen screen(ScreenId::CharacterDictionary);
    screen.find<QRadioButton>("Option13")->click();
    screen.find<QComboBox>("Combo1")->setEditText(kAnyStrokes);
    const QString prefix = QString::fromUtf8(after);
    TimeCase(state, BoxCase(screen.find<QLineEdit>("Text3"), QString::fromUtf8(before), true,
                            QString::fromUtf8(typed), screen.find<QWidget>("List8"), [prefix] {
                                benchmark::DoNotOptimize(ListCharactersByStrokes(kAnyStrokes, prefix));
                            }));
}
PAINT_BENCHMARK(BM_KeyToPaintStrokeOrder, stroke_order_2511, "251", "1", "2511");
// The stroke order taken back to nothing: every character is listed.
PAINT_BENCHMARK(BM_KeyToPaintStrokeOrder, stroke_order_emptied, "2", "\b", "");

// 成语词典: a character typed after `before` (kept in the box when `keep`).
void BM_KeyToPaintIdiom(benchmark::State& state, const char* before, bool keep, const char* typed) {
    OpenScreen screen(ScreenId::Idioms);
    const QString key = (keep ? QString::fromUtf8(before) : QString()) + QString::fromUtf8(typed);
    auto index = std::make_shared<IdiomIndex>();
    TimeCase(state, BoxCase(screen.find<QLineEdit>("Text7"), QString::fromUtf8(before), keep,
                            QString::fromUtf8(typed), screen.find<QWidget>("List11"),
                            [index, key] { benchmark::DoNotOptimize(index->find(key)); }));
}
PAINT_BENCHMARK(BM_KeyToPaintIdiom, yi, "不", false, "一");
PAINT_BENCHMARK(BM_KeyToPaintIdiom, yi_ri, "一", true, "日");
// Pinyin typed as letters: the letter that begins the most readings, the
// last letter of initials, and of a reading run together.
PAINT_BENCHMARK(BM_KeyToPaintIdiom, pinyin_y, "不", false, "y");
PAINT_BENCHMARK(BM_KeyToPaintIdiom, pinyin_bbjs, "bbj", true, "s");
PAINT_BENCHMARK(BM_KeyToPaintIdiom, pinyin_yiri, "yir", true, "i");

// 英汉词典 and 汉英词典: a word list search.
void BM_KeyToPaintWords(benchmark::State& state, ScreenId id, WordFinder find, const char* before, bool keep,
                        const char* typed) {
    OpenScreen screen(id);
    const QString key = (keep ? QString::fromUtf8(before) : QString()) + QString::fromUtf8(typed);
    TimeCase(state, BoxCase(screen.find<QLineEdit>("Text5"), QString::fromUtf8(before), keep,
                            QString::fromUtf8(typed), screen.find<QWidget>("List9"),
                            [find, key] { benchmark::DoNotOptimize(find(Words(), key)); }));
}
PAINT_BENCHMARK(BM_KeyToPaintWords, english_s, ScreenId::EnglishChinese, FindEnglishWords, "q", false, "s");
PAINT_BENCHMARK(BM_KeyToPaintWords, chinese_de, ScreenId::ChineseEnglish, FindChineseWords, "了", false,
                "的");
PAINT_BENCHMARK(BM_KeyToPaintWords, chinese_shangwu, ScreenId::ChineseEnglish, FindChineseWords, "上", true,
                "午");

// 身份证: the region search box.
void BM_KeyToPaintRegions(benchmark::State& state, const char* before, const char* typed) {
    OpenScreen screen(ScreenId::IdentityNumber);
    const QString key = QString::fromUtf8(typed);
    auto regions = std::make_shared<RegionTable>(LoadRegionTable());
    TimeCase(state, BoxCase(screen.find<QLineEdit>("Text3"), QString::fromUtf8(before), false, key,
                            screen.find<QWidget>("List11"),
                            [regions, key] { benchmark::DoNotOptimize(FindRegionsByText(*regions, key)); }));
}
PAINT_BENCHMARK(BM_KeyToPaintRegions, jing, "沪", "京");

// 邮政编码: the area code box.
void BM_KeyToPaintAreaCode(benchmark::State& state, const char* before, const char* typed) {
    OpenScreen screen(ScreenId::PostalCodes);
    const QString key = QString::fromUtf8(typed);
    auto postal = std::make_shared<PostalTable>(LoadPostalTable());
    TimeCase(state, BoxCase(screen.find<QLineEdit>("Text7"), QString::fromUtf8(before), false, key,
                            screen.find<QWidget>("List11"),
                            [postal, key] { benchmark::DoNotOptimize(FindPostalByAreaCode(*postal, key)); }));
}
PAINT_BENCHMARK(BM_KeyToPaintAreaCode, zero, "03", "0");

// A click on a list row to its painted entry: the first two rows in turn,
// so that every click changes the entry shown.
Case ClickCase(QLineEdit* box, const QString& typed, QAbstractItemView* list, QWidget* shows,
               std::function<void(int row)> entry) {
    Type(box, typed);
    Clock().settle();
    return {[](int) {}, [list](int run) { Click(list, run % 2); }, {shows},
            [entry](int run) { entry(run % 2); }};
}

void BM_ClickToPaintIdiom(benchmark::State& state, const char* typed) {
    OpenScreen screen(ScreenId::Idioms);
    auto index = std::make_shared<IdiomIndex>();
    const QStringList rows = index->find(QString::fromUtf8(typed));
    TimeCase(state, ClickCase(screen.find<QLineEdit>("Text7"), QString::fromUtf8(typed),
                              screen.find<QAbstractItemView>("List11"), screen.find<QWidget>("Text9"),
                              [index, rows](int row) { benchmark::DoNotOptimize(index->entryText(rows[row])); }));
}
PAINT_BENCHMARK(BM_ClickToPaintIdiom, yi, "一");

void BM_ClickToPaintEnglish(benchmark::State& state, const char* typed) {
    OpenScreen screen(ScreenId::EnglishChinese);
    const std::vector<WordHit> hits = FindEnglishWords(Words(), QString::fromUtf8(typed));
    TimeCase(state, ClickCase(screen.find<QLineEdit>("Text5"), QString::fromUtf8(typed),
                              screen.find<QAbstractItemView>("List9"), screen.find<QWidget>("Text6"),
                              [hits](int row) {
                                  benchmark::DoNotOptimize(WordEntryText(Words(), hits[size_t(row)].line));
                              }));
}
PAINT_BENCHMARK(BM_ClickToPaintEnglish, s, "s");

void BM_ClickToPaintStrokeList(benchmark::State& state, const char* typed) {
    OpenScreen screen(ScreenId::CharacterDictionary);
    screen.find<QRadioButton>("Option13")->click();
    screen.find<QComboBox>("Combo1")->setEditText(kAnyStrokes);
    const QStringList characters = ListCharactersByStrokes(kAnyStrokes, QString::fromUtf8(typed));
    TimeCase(state, ClickCase(screen.find<QLineEdit>("Text3"), QString::fromUtf8(typed),
                              screen.find<QAbstractItemView>("List8"), screen.find<QWidget>("Text2"),
                              [characters](int row) {
                                  benchmark::DoNotOptimize(FormatCharacterRecord(characters[row]));
                              }));
}
PAINT_BENCHMARK(BM_ClickToPaintStrokeList, stroke_order_2511, "2511");

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_IM_MODULE");   // input arrives as events, not from an input method
    PaintClock app(argc, argv);
    InstallEmbeddedTexts();
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
