// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, started as a user starts it: the time from process start
// to the main window's first paint, beside two yardsticks of the same size, an
// empty Qt window and one showing a line of Chinese (runs of the three
// alternate, so all see the same machine); the peak memory of a walk that
// opens every menu entry. Both need an X server: bench/run starts Xvfb;
// without DISPLAY they are skipped. Then the executable's size, with the
// sizes of the texts it carries.
#include "texts/catalogue.h"
#include "texts/embedded_texts.h"
#include "texts/string_store.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <elf.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace velundo;

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Finished {
    bool ok = false;
    std::string output;
    long long startNs = 0;
    long peakKiB = 0;
    double cpuMs = 0;   // user and system time
};

// Runs `arguments` with the benchmark plugins on the path and waits for it.
Finished Run(const std::vector<std::string>& arguments) {
    Finished finished;
    std::vector<std::string> environment{"QT_PLUGIN_PATH=" VELUNDO_QT_PLUGINS, "QT_QPA_PLATFORM=xcb"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("QT_PLUGIN_PATH=", 0) != 0 && variable.rfind("QT_QPA_PLATFORM=", 0) != 0
            && variable.rfind("QT_IM_MODULE=", 0) != 0)
            environment.push_back(variable);
    }
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    int pipe_[2];
    if (pipe(pipe_) != 0)
        return finished;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_[0]);
    pid_t child = 0;
    finished.startNs = MonotonicNs();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_[1]);
    if (spawned != 0) {
        close(pipe_[0]);
        return finished;
    }
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_[0], buffer, sizeof buffer)) > 0;)
        finished.output.append(buffer, size_t(got));
    close(pipe_[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    finished.peakKiB = usage.ru_maxrss;
    finished.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                     + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return finished;
}

struct Start {
    double toPaintMs = -1;   // from spawning the program to its first paint; negative on failure
    double cpuMs = 0;        // the processor time it took, which a busy machine disturbs less
};

Start StartToFirstPaint(const char* program) {
    const Finished run = Run({program, "-plugin", "velundofirstpaint"});
    const auto at = run.output.find("first-paint ");
    if (!run.ok || at == std::string::npos)
        return {};
    return {double(std::atoll(run.output.c_str() + at + 12) - run.startNs) / 1e6, run.cpuMs};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("needs an X server: run bench/run, which starts Xvfb");
    return false;
}

int StartRuns() {
    const char* set = std::getenv("VELUNDO_START_RUNS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : 21;
}

void BM_StartToFirstPaint(benchmark::State& state) {
    if (!HaveDisplay(state))
        return;
    const char* programs[] = {VELUNDO_PROGRAM, VELUNDO_EMPTY_WINDOW, VELUNDO_ONE_LINE_WINDOW};
    for (auto _ : state) {
        // One unmeasured start each, so all come from a warm file cache.
        for (const char* program : programs)
            StartToFirstPaint(program);
        std::vector<double> times[3], cpu[3];
        for (int run = 0; run < StartRuns(); ++run) {
            for (int p = 0; p < 3; ++p) {
                const Start start = StartToFirstPaint(programs[p]);
                if (start.toPaintMs < 0) {
                    state.SkipWithError((std::string(programs[p]) + " did not paint").c_str());
                    return;
                }
                times[p].push_back(start.toPaintMs);
                cpu[p].push_back(start.cpuMs);
            }
        }
        state.SetIterationTime(Median(times[0]) / 1000);
        state.counters["cpu_ms"] = Median(cpu[0]);
        state.counters["empty_window_ms"] = Median(times[1]);
        state.counters["one_line_window_ms"] = Median(times[2]);
        state.counters["one_line_window_cpu_ms"] = Median(cpu[2]);
    }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The walk says the peak so far after the menu and after each entry, and at
// the end what is resident by kind; these give the entries that raised the
// peak most, and the composition of the peak.
struct WalkMemory {
    std::vector<std::pair<double, QString>> rises;   // MiB, entry caption; largest first
    std::vector<std::pair<QString, double>> atEnd;   // kind, MiB
};

WalkMemory ReadWalkMemory(const std::string& output) {
    static const QRegularExpression menu(QStringLiteral("^smoke: menu shown; peak memory (\\d+) KiB$"));
    static const QRegularExpression entry(QStringLiteral("^smoke: entry \\d+ (.*)$"));
    static const QRegularExpression afterEntry(QStringLiteral("^smoke:   peak memory (\\d+) KiB$"));
    static const QRegularExpression atEnd(QStringLiteral("^smoke: resident at the end: (.*)$"));
    static const QRegularExpression kind(QStringLiteral("([a-z ]+) (\\d+) KiB"));
    WalkMemory memory;
    QString caption;
    double before = 0;
    for (const QString& line : QString::fromStdString(output).split(u'\n')) {
        if (const auto match = menu.match(line); match.hasMatch()) {
            before = match.captured(1).toDouble() / 1024;
        } else if (const auto match = entry.match(line); match.hasMatch()) {
            caption = match.captured(1);
        } else if (const auto match = afterEntry.match(line); match.hasMatch()) {
            const double now = match.captured(1).toDouble() / 1024;
            if (now > before)
                memory.rises.emplace_back(now - before, caption);
            before = now;
        } else if (const auto match = atEnd.match(line); match.hasMatch()) {
            for (auto it = kind.globalMatch(match.captured(1)); it.hasNext();) {
                const auto part = it.next();
                memory.atEnd.emplace_back(part.captured(1).trimmed(), part.captured(2).toDouble() / 1024);
            }
        }
    }
    std::sort(memory.rises.begin(), memory.rises.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    return memory;
}

void BM_PeakMemoryEveryScreen(benchmark::State& state) {
    if (!HaveDisplay(state))
        return;
    for (auto _ : state) {
        const Finished walk = Run({VELUNDO_PROGRAM, "-plugin", "velundosmoke:walk"});
        if (!walk.ok) {
            state.SkipWithError("the walk through every screen failed");
            return;
        }
        state.counters["peak_MiB"] = double(walk.peakKiB) / 1024;
        // The yardstick: a Qt window showing one line of Chinese, up to its first paint.
        const Finished oneLine = Run({VELUNDO_ONE_LINE_WINDOW, "-plugin", "velundofirstpaint"});
        if (oneLine.ok)
            state.counters["one_line_window_MiB"] = double(oneLine.peakKiB) / 1024;
        const WalkMemory memory = ReadWalkMemory(walk.output);
        for (const auto& [kind, mebibytes] : memory.atEnd)
            state.counters["end_" + QString(kind).replace(u' ', u'_').toStdString() + "_MiB"] = mebibytes;
        QStringList rises;
        for (size_t i = 0; i < std::min<size_t>(3, memory.rises.size()); ++i)
            rises << QStringLiteral("%1 +%2").arg(memory.rises[i].second).arg(memory.rises[i].first, 0, 'f', 1);
        if (!rises.isEmpty())
            state.SetLabel("largest rises: " + rises.join(QStringLiteral(", ")).toStdString() + " MiB");
    }
}
BENCHMARK(BM_PeakMemoryEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bytes of the segments the loader maps from the ELF file `path`: what a
// copy without debug information keeps. -1 when it is no 64-bit ELF file.
double LoadedBytes(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    Elf64_Ehdr header{};
    if (size_t(bytes.size()) < sizeof header)
        return -1;
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return -1;
    double loaded = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        const qsizetype at = qsizetype(header.e_phoff) + qsizetype(i) * header.e_phentsize;
        Elf64_Phdr segment{};
        if (at + qsizetype(sizeof segment) > bytes.size())
            return -1;
        std::memcpy(&segment, bytes.constData() + at, sizeof segment);
        if (segment.p_type == PT_LOAD)
            loaded += double(segment.p_filesz);
    }
    return loaded;
}

// UTF-16 bytes of the texts numbered `first`..`last`.
double TextBytes(int first, int last) {
    double bytes = 0;
    for (int number : ResourceStore()->numbersIn(first, last))
        bytes += double(LoadResourceText(number).size()) * 2;
    return bytes;
}

std::string MiB(double bytes) {
    return QString::number(bytes / (1 << 20), 'f', 1).toStdString();
}

void BM_ExecutableSize(benchmark::State& state) {
    InstallEmbeddedTexts();
    using namespace catalogue;
    const double loaded = LoadedBytes(VELUNDO_PROGRAM);
    if (loaded < 0) {
        state.SkipWithError("the program is no 64-bit ELF file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded);
    state.counters["loaded_MiB"] = loaded / (1 << 20);
    state.counters["file_MiB"] = double(QFile(QStringLiteral(VELUNDO_PROGRAM)).size()) / (1 << 20);
    const double all = TextBytes(1, 65535);
    const double characters = TextBytes(kCharacterFirst, kChineseExplanationsLast);
    const double words = TextBytes(kWordsFirst, kWordsLast) + TextBytes(kWordsByChineseFirst, kWordsByChineseLast);
    const double idioms = TextBytes(kIdiomsFirst, kIdiomsLast);
    const double regions = TextBytes(kPostalFirst, kRegionsLast);
    state.counters["texts_MiB"] = all / (1 << 20);
    state.SetLabel("texts: characters " + MiB(characters) + ", words " + MiB(words) + ", idioms " + MiB(idioms)
                   + ", regions and postal " + MiB(regions) + ", the rest "
                   + MiB(all - characters - words - idioms - regions) + " MiB");
}
BENCHMARK(BM_ExecutableSize)->Iterations(1);

}  // namespace
