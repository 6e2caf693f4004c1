// SPDX-License-Identifier: GPL-3.0-or-later
// The file split's copy speed next to `cat` copying the same file. The source
// is VELUNDO_SPLIT_BENCH_MIB mebibytes (64 unless set) of random bytes in a
// temporary folder (TMPDIR); compare the two rows' times. Then a split into
// many small pieces, by the logic alone and through the 文件分割 screen
// (offscreen): the screen should add little to the logic's time.
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "tools/file_split.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <cstring>
#include <memory>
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

    explicit BenchFolder(qint64 mebibytes = SourceMebibytes()) {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        std::mt19937_64 random(7);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 i = 0; i < mebibytes; ++i) {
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
void TimeCopies(benchmark::State& state, const Copy& copy, BenchFolder& folder = Folder()) {
    for (auto _ : state) {
        state.PauseTiming();
        folder.clearOutput();
        state.ResumeTiming();
        if (!copy(folder))
            state.SkipWithError("the copy failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(folder.source).size());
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

// 20 MiB in pieces of 1 KB: 20,480 pieces.
constexpr qint64 kManyPiecesMebibytes = 20;

BenchFolder& ManyPiecesFolder() {
    static BenchFolder folder(kManyPiecesMebibytes);
    return folder;
}

void BM_ManyPiecesSplit(benchmark::State& state) {
    TimeCopies(state, [](const BenchFolder& folder) {
        return SplitBySize(folder.source, 1).result == SplitOutcome::Result::Done;
    }, ManyPiecesFolder());
}
BENCHMARK(BM_ManyPiecesSplit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same split through the screen: the folder shown, the source chosen,
// "1" typed as the piece size, 分割 pressed, and the closing message answered.
void BM_ManyPiecesSplitOnScreen(benchmark::State& state) {
    BenchFolder& folder = ManyPiecesFolder();
    QWidget owner;
    std::unique_ptr<SubScreen> screen(CreateFileSplitScreen(&owner));
    screen->show();
    auto* folders = screen->findChild<QTreeView*>(QStringLiteral("Dir2"));
    auto* files = screen->findChild<QListView*>(QStringLiteral("File2"));
    auto* size = screen->findChild<QComboBox*>(QStringLiteral("Combo3"));
    auto* split = screen->findChild<QPushButton*>(QStringLiteral("Command3"));
    folders->setCurrentIndex(static_cast<QFileSystemModel*>(folders->model())->index(folder.dir.path()));
    size->setCurrentText(QStringLiteral("1"));
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start();
    TimeCopies(state, [&](const BenchFolder&) {
        const QStringList names = static_cast<QStringListModel*>(files->model())->stringList();
        const QModelIndex source = files->model()->index(int(names.indexOf(QStringLiteral("source.bin"))), 0);
        files->setCurrentIndex(source);
        split->click();
        return QFileInfo::exists(folder.dir.filePath(QStringLiteral("source.bin.m20480")));
    }, folder);
    screen->returnToMenu();
}
BENCHMARK(BM_ManyPiecesSplitOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
