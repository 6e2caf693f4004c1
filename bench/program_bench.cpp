// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, started as a user starts it: the time from process start
// to the main window's first paint, beside an empty Qt window's (runs of the
// two alternate, so both see the same machine), and the peak memory of a
// walk that opens every menu entry. Both need an X server: bench/run starts
// Xvfb; without DISPLAY they are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
    return finished;
}

// Milliseconds from spawning `program` to its first paint; negative on failure.
double StartToFirstPaintMs(const char* program) {
    const Finished run = Run({program, "-plugin", "velundofirstpaint"});
    const auto at = run.output.find("first-paint ");
    if (!run.ok || at == std::string::npos)
        return -1;
    return double(std::atoll(run.output.c_str() + at + 12) - run.startNs) / 1e6;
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
    for (auto _ : state) {
        // One unmeasured start each, so both come from a warm file cache.
        StartToFirstPaintMs(VELUNDO_PROGRAM);
        StartToFirstPaintMs(VELUNDO_EMPTY_WINDOW);
        std::vector<double> program, empty;
        for (int run = 0; run < StartRuns(); ++run) {
            program.push_back(StartToFirstPaintMs(VELUNDO_PROGRAM));
            empty.push_back(StartToFirstPaintMs(VELUNDO_EMPTY_WINDOW));
            if (program.back() < 0 || empty.back() < 0) {
                state.SkipWithError("a program did not paint");
                return;
            }
        }
        state.SetIterationTime(Median(program) / 1000);
        state.counters["empty_window_ms"] = Median(empty);
    }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
    }
}
BENCHMARK(BM_PeakMemoryEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
