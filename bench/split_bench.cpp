// SPDX-License-Identifier: GPL-3.0-or-later
// The file split's copy speed next to `cat` copying the same file. The source
// is VELUNDO_SPLIT_BENCH_MIB mebibytes (64 unless set) of random bytes in a
// temporary folder (TMPDIR); compare the two rows' times.
#include "tools/file_split.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace velundo;

namespace {

qint64 SourceMebibytes() {
    const char* set = std::getenv("VELUNDO_SPLIT_BENCH_MIB");
    const qint64 mib = set ? std::atoll(set) : 64;
    return mib > 0 ? mib : 64;
}

// A folder with one source file of random bytes, made once.
struct BenchFolder {
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("source.bin"));

    BenchFolder() {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        std::mt19937_64 random(7);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < SourceMebibytes(); ++i) {
            for (qsizetype j = 0; j + 8 <= block.size(); j += 8) {
                const quint64 value = random();
                std::memcpy(block.data() + j, &value, 8);
            }
            file.write(block);
        }
    }

    // Removes everything but the source, so each run writes afresh.
    void clearOutput() {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            if (name != QStringLiteral("source.bin"))
                QFile::remove(dir.filePath(name));
        }
    }
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// Times `copy` over the bench folder's source, clearing the output between
// runs, and reports the bytes copied.
template <typename Copy>
void TimeCopies(benchmark::State& state, const Copy& copy) {
    BenchFolder& folder = Folder();
    for (auto _ : state) {
        state.PauseTiming();
        folder.clearOutput();
        state.ResumeTiming();
        if (!copy(folder))
            state.SkipWithError("the copy failed");
    }
    state.SetBytesProcessed(state.iterations() * SourceMebibytes() * (1 << 20));
}

void BM_SplitBySize1410K(benchmark::State& state) {
    TimeCopies(state, [](const BenchFolder& folder) {
        return SplitBySize(folder.source, 1410).result == SplitOutcome::Result::Done;
    });
}
BENCHMARK(BM_SplitBySize1410K)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SplitByCount2(benchmark::State& state) {
    TimeCopies(state, [](const BenchFolder& folder) {
        return SplitByCount(folder.source, 2).result == SplitOutcome::Result::Done;
    });
}
BENCHMARK(BM_SplitByCount2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same bytes copied by cat.
void BM_CatCopy(benchmark::State& state) {
    const QByteArray command = QStringLiteral("cat '%1' > '%2'")
                                   .arg(Folder().source, Folder().dir.filePath(QStringLiteral("copy.bin")))
                                   .toLocal8Bit();
    TimeCopies(state, [&](const BenchFolder&) { return std::system(command.constData()) == 0; });
}
BENCHMARK(BM_CatCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
