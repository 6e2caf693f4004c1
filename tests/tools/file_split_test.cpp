// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/file_split.h"
#include "tools/split_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <map>
#include <random>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace velundo;

namespace {

QByteArray RandomBytes(qint64 length, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A folder holding one source file.
class SplitFolder {
public:
    SplitFolder(const QString& name, qint64 length, unsigned seed = 1)
        : source_(dir_.filePath(name)), bytes_(RandomBytes(length, seed)) {
        WriteFile(source_, bytes_);
    }
    const QString& source() const { return source_; }
    const QByteArray& bytes() const { return bytes_; }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // The pieces named by the merge file, joined as the merge command joins them.
    QByteArray joinedPieces(qint64 count) const {
        QByteArray joined;
        for (qint64 k = 1; k <= count; ++k)
            joined += ReadFile(source_ + QStringLiteral(".m") + QString::number(k));
        return joined;
    }

private:
    QTemporaryDir dir_;
    QString source_;
    QByteArray bytes_;
};

struct RoundTrip {
    const char* name;
    SplitMode mode;
    qint64 length;
    int number;
    std::vector<qint64> pieceLengths;
};

TEST(FileSplit, PiecesJoinToTheSource) {
    const RoundTrip cases[] = {
        {"3,000,000 bytes at 1410 KB", SplitMode::BySize, 3000000, 1410, {1443840, 1443840, 112320}},
        {"exactly 100 KB", SplitMode::BySize, 102400, 100, {102400}},
        {"piece size equal to the length in KB", SplitMode::BySize, 1410 * 1024 + 1, 1410, {1443840, 1}},
        {"an exact multiple of the piece size", SplitMode::BySize, 3 * 1024 * 1024, 1024,
         {1048576, 1048576, 1048576}},
        {"5,000,000 bytes in 3", SplitMode::ByCount, 5000000, 3, {1666666, 1666666, 1666668}},
        {"count 1", SplitMode::ByCount, 200000, 1, {200000}},
        {"count 9", SplitMode::ByCount, 102407, 9, {11378, 11378, 11378, 11378, 11378, 11378, 11378, 11378, 11383}},
    };
    unsigned seed = 0;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        SplitFolder folder(QStringLiteral("data.zip"), c.length, ++seed);
        const SplitOutcome outcome = c.mode == SplitMode::BySize ? SplitBySize(folder.source(), c.number)
                                                                 : SplitByCount(folder.source(), c.number);
        ASSERT_EQ(outcome.result, SplitOutcome::Result::Done);
        EXPECT_EQ(outcome.mode, c.mode);
        EXPECT_EQ(outcome.number, c.number);
        EXPECT_EQ(outcome.sourceName, QStringLiteral("data.zip"));
        EXPECT_EQ(outcome.sourceLength, c.length);
        const qint64 count = qint64(c.pieceLengths.size());
        for (qint64 k = 1; k <= count; ++k)
            EXPECT_EQ(QFileInfo(folder.path(QStringLiteral("data.zip.m%1").arg(k))).size(), c.pieceLengths[size_t(k - 1)]);
        EXPECT_TRUE(folder.joinedPieces(count) == folder.bytes());
        EXPECT_EQ(ReadFile(folder.source()), folder.bytes());   // the source is only read
        EXPECT_EQ(Listing(folder.folder()).size(), count + 2);     // source, pieces, merge file
        EXPECT_EQ(outcome.plan.count, count);
        EXPECT_EQ(outcome.plan.lastLength, c.pieceLengths.back());
    }
}

TEST(FileSplit, WritesTheMergeFileExactly) {
    SplitFolder folder(QStringLiteral("data.zip"), 3000000);
    ASSERT_EQ(SplitBySize(folder.source(), 1410).result, SplitOutcome::Result::Done);
    const QByteArray merge = ReadFile(folder.path(QStringLiteral("data.zip.bat")));
    EXPECT_EQ(merge, QByteArray("COPY/b data.zip.m1+data.zip.m2+data.zip.m3 data.zip"));
    EXPECT_EQ(merge.size(), 51);
}

TEST(FileSplit, WritesChineseNamesInGbk) {
    SplitFolder folder(QStringLiteral("啊 吧.rar"), 102400);
    const SplitOutcome outcome = SplitByCount(folder.source(), 2);
    ASSERT_EQ(outcome.result, SplitOutcome::Result::Done);
    EXPECT_EQ(ReadFile(folder.path(QStringLiteral("啊 吧.rar.bat"))),
              QByteArray("COPY/b \"\xB0\xA1 \xB0\xC9.rar.m1\"+\"\xB0\xA1 \xB0\xC9.rar.m2\" \"\xB0\xA1 \xB0\xC9.rar\""));
    EXPECT_EQ(outcome.sourceName, QStringLiteral("啊 吧.rar"));
}

// The merge file a split of `source` into `pieces` pieces writes.
QByteArray MergeFileOf(const QString& source, qint64 pieces) { return *EncodeGbk(MergeFileText(source, pieces)); }

TEST(FileSplit, ReplacesTheEarlierSplitOfItsMergeFile) {
    SplitFolder folder(QStringLiteral("data.zip"), 300000);
    for (int k = 1; k <= 9; ++k)
        WriteFile(folder.path(QStringLiteral("data.zip.m%1").arg(k)), "old");
    WriteFile(folder.path(QStringLiteral("data.zip.bat")), MergeFileOf(QStringLiteral("data.zip"), 9));
    // Names no split of data.zip writes.
    const QStringList kept = {QStringLiteral("data.zip.m1a"), QStringLiteral("data.zip.mx"), QStringLiteral("other.m1"),
                              QStringLiteral("data.zip.bak"), QStringLiteral("data.zip.m012")};
    for (const QString& name : kept)
        WriteFile(folder.path(name), "keep");

    ASSERT_EQ(SplitByCount(folder.source(), 2).result, SplitOutcome::Result::Done);
    QStringList expected = kept + QStringList{QStringLiteral("data.zip"), QStringLiteral("data.zip.bat"),
                                              QStringLiteral("data.zip.m1"), QStringLiteral("data.zip.m2")};
    expected.sort();
    EXPECT_EQ(Listing(folder.folder()), expected);
    EXPECT_EQ(folder.joinedPieces(2), folder.bytes());
    EXPECT_EQ(ReadFile(folder.path(QStringLiteral("data.zip.bat"))), MergeFileOf(QStringLiteral("data.zip"), 2));
    for (const QString& name : kept)
        EXPECT_EQ(ReadFile(folder.path(name)), "keep");
}

// What a folder holds besides the source before a split, and what the split
// must do with it.
struct EarlierFiles {
    const char* name;
    const char* source;
    std::vector<std::pair<const char*, const char*>> files;   // name, content
    std::vector<std::pair<const char*, const char*>> links;   // name, target
    int earlierMergeFile;      // pieces named by a merge file of ours, 0: none
    int count;                 // pieces of the new split
    bool done;                 // else refused, touching nothing
    const char* refusalName;   // the file in the way
};

TEST(FileSplit, ReplacesOnlyWhatAnEarlierSplitWrote) {
    const EarlierFiles cases[] = {
        // Piece 1 and an unrelated .m4: only the unbroken run 1, 2, … is earlier output.
        {"aclocal.m4 stays", "aclocal", {{"aclocal.m1", "old"}, {"aclocal.m4", "macros"}}, {}, 0, 2, true, ""},
        {"aclocal.m4 is not overwritten", "aclocal", {{"aclocal.m1", "old"}, {"aclocal.m4", "macros"}}, {}, 0, 5,
         false, "aclocal.m4"},
        {"a piece outside the merge file's set", "data.zip",
         {{"data.zip.m1", "old"}, {"data.zip.m2", "old"}, {"data.zip.m3", "mine"}}, {}, 2, 3, false, "data.zip.m3"},
        {"the merge file's set, one piece missing", "data.zip", {{"data.zip.m1", "old"}, {"data.zip.m3", "old"}}, {},
         3, 4, true, ""},
        {"pieces without piece 1", "data.zip", {{"data.zip.m2", "old"}}, {}, 0, 3, false, "data.zip.m2"},
        {"a merge file of someone else", "data.zip", {{"data.zip.bat", "@echo off"}}, {}, 0, 2, false,
         "data.zip.bat"},
#ifdef Q_OS_UNIX
        {"a piece that is a link", "data.zip", {{"data.zip.m1", "old"}, {"target", "target"}},
         {{"data.zip.m2", "target"}}, 0, 2, false, "data.zip.m2"},
        {"a broken link", "data.zip", {}, {{"data.zip.m1", "nowhere"}}, 0, 2, false, "data.zip.m1"},
#endif
    };
    for (const EarlierFiles& c : cases) {
        SCOPED_TRACE(c.name);
        SplitFolder folder(QString::fromUtf8(c.source), 300000);
        for (const auto& [name, content] : c.files)
            WriteFile(folder.path(QString::fromUtf8(name)), content);
        const QString source = QString::fromUtf8(c.source);
        if (c.earlierMergeFile > 0)
            WriteFile(folder.path(source + QStringLiteral(".bat")), MergeFileOf(source, c.earlierMergeFile));
#ifdef Q_OS_UNIX
        for (const auto& [name, target] : c.links)
            ASSERT_EQ(::symlink(target, qPrintable(folder.path(QString::fromUtf8(name)))), 0);
#endif
        const QStringList before = Listing(folder.folder());
        const SplitOutcome outcome = SplitByCount(folder.source(), c.count);
        if (c.done) {
            ASSERT_EQ(outcome.result, SplitOutcome::Result::Done);
            EXPECT_EQ(folder.joinedPieces(c.count), folder.bytes());
        } else {
            EXPECT_EQ(outcome.result, SplitOutcome::Result::Refused);
            EXPECT_EQ(outcome.refusal, SplitRefusal::NameTaken);
            EXPECT_EQ(outcome.fileName, QString::fromUtf8(c.refusalName));
            EXPECT_EQ(Listing(folder.folder()), before);
        }
        // Files of names the split does not write keep their content.
        QStringList written{source + QStringLiteral(".bat")};
        for (int k = 1; k <= c.count; ++k)
            written.push_back(PieceName(source, k));
        for (const auto& [name, content] : c.files) {
            if (!c.done || !written.contains(QString::fromUtf8(name))) {
                EXPECT_EQ(ReadFile(folder.path(QString::fromUtf8(name))), QByteArray(content)) << name;
            }
        }
        EXPECT_EQ(ReadFile(folder.source()), folder.bytes());
    }
}

#ifdef Q_OS_UNIX
// A source that is a link to what would be its own second piece.
TEST(FileSplit, NeverRemovesWhatTheSourceLinksTo) {
    QTemporaryDir dir;
    const QByteArray bytes = RandomBytes(300000, 3);
    WriteFile(dir.filePath(QStringLiteral("y.m2")), bytes);
    WriteFile(dir.filePath(QStringLiteral("y.m1")), "old");
    ASSERT_EQ(::symlink("y.m2", qPrintable(dir.filePath(QStringLiteral("y")))), 0);
    const SplitOutcome outcome = SplitByCount(dir.filePath(QStringLiteral("y")), 2);
    EXPECT_EQ(outcome.result, SplitOutcome::Result::Refused);
    EXPECT_EQ(outcome.refusal, SplitRefusal::NameTaken);
    EXPECT_EQ(outcome.fileName, QStringLiteral("y.m2"));
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("y.m2"))), bytes);
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("y.m1"))), "old");
}
#endif

// Every file of the folder, hidden ones too (a split's temporary files).
QStringList EveryFile(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The folder's files and their contents.
std::map<QString, QByteArray> Contents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : EveryFile(folder))
        contents[name] = ReadFile(QDir(folder).filePath(name));
    return contents;
}

TEST(FileSplit, AFailedResplitKeepsTheEarlierSet) {
    SplitFolder folder(QStringLiteral("data.zip"), 3 * 1024 * 1024 + 5);
    ASSERT_EQ(SplitByCount(folder.source(), 3).result, SplitOutcome::Result::Done);
    const auto earlier = Contents(folder.folder());

    const SplitOutcome cancelled = SplitBySize(folder.source(), 1024, [](qint64 copied, qint64) {
        return copied < 2 * 1024 * 1024;
    });
    EXPECT_EQ(cancelled.result, SplitOutcome::Result::Failed);
    EXPECT_EQ(cancelled.problem, SplitProblem::Cancelled);
    EXPECT_TRUE(cancelled.earlierKept);
    EXPECT_EQ(Contents(folder.folder()), earlier);
}

// Splits `source` into 4 pieces over an earlier set, with a SIGTERM arriving
// while the second piece is copied; the process should end by that signal.
[[noreturn]] void SplitUntilTerminated(const QString& source) {
    SplitByCount(source, 4, [](qint64 copied, qint64 total) {
        if (copied > total / 4)
            std::raise(SIGTERM);
        return true;
    });
    std::_Exit(0);
}

TEST(FileSplitDeathTest, ASignalStopsTheSplitAsCancelDoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SplitFolder folder(QStringLiteral("data.zip"), 4 * 1024 * 1024);
    ASSERT_EQ(SplitByCount(folder.source(), 2).result, SplitOutcome::Result::Done);
    const auto earlier = Contents(folder.folder());
    EXPECT_EXIT(SplitUntilTerminated(folder.source()), testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(Contents(folder.folder()), earlier);
}

TEST(FileSplit, RefusalsTouchNothing) {
    SplitFolder small(QStringLiteral("small.bin"), 102399);
    WriteFile(small.path(QStringLiteral("small.bin.m1")), "old");
    const QStringList before = Listing(small.folder());

    const SplitOutcome tooSmall = SplitByCount(small.source(), 2);
    EXPECT_EQ(tooSmall.result, SplitOutcome::Result::Refused);
    EXPECT_EQ(tooSmall.refusal, SplitRefusal::SourceTooSmall);
    EXPECT_EQ(tooSmall.sourceKb, 99);

    SplitFolder big(QStringLiteral("big.bin"), 1410 * 1024 - 1);
    const SplitOutcome tooBig = SplitBySize(big.source(), 1410);
    EXPECT_EQ(tooBig.result, SplitOutcome::Result::Refused);
    EXPECT_EQ(tooBig.refusal, SplitRefusal::PieceLargerThanSource);
    EXPECT_EQ(tooBig.sourceKb, 1409);
    EXPECT_EQ(tooBig.number, 1410);

    const std::pair<SplitOutcome, SplitRefusal> refusals[] = {
        {SplitBySize(big.source(), 0), SplitRefusal::NumberOutOfRange},
        {SplitByCount(big.source(), -3), SplitRefusal::NumberOutOfRange},
        {SplitByCount(big.source(), 40000), SplitRefusal::NumberOutOfRange},
        {SplitByCount(QString(), 2), SplitRefusal::SourceMissing},
        {SplitByCount(big.path(QStringLiteral("missing")), 2), SplitRefusal::SourceMissing},
        {SplitByCount(big.folder(), 2), SplitRefusal::SourceIsFolder},
    };
    for (const auto& [refused, refusal] : refusals) {
        EXPECT_EQ(refused.result, SplitOutcome::Result::Refused);
        EXPECT_EQ(refused.refusal, refusal);
    }
    EXPECT_EQ(Listing(small.folder()), before);
    EXPECT_EQ(Listing(big.folder()), QStringList{QStringLiteral("big.bin")});
}

TEST(FileSplit, RefusesNamesTheMergeFileCannotHold) {
    SplitFolder folder(QStringLiteral("what?.iso"), 102400);
    WriteFile(folder.path(QStringLiteral("what?.iso.m1")), "old");
    const SplitOutcome outcome = SplitByCount(folder.source(), 2);
    EXPECT_EQ(outcome.result, SplitOutcome::Result::Refused);
    EXPECT_EQ(outcome.refusal, SplitRefusal::NameNotForWindows);
    EXPECT_EQ(outcome.sourceName, QStringLiteral("what?.iso"));
    EXPECT_EQ(Listing(folder.folder()), (QStringList{QStringLiteral("what?.iso"), QStringLiteral("what?.iso.m1")}));
}

TEST(FileSplit, CancellingRemovesWhatWasWritten) {
    SplitFolder folder(QStringLiteral("data.zip"), 3 * 1024 * 1024 + 5);
    qint64 lastTotal = 0;
    const SplitOutcome outcome = SplitBySize(folder.source(), 1024, [&](qint64 copied, qint64 total) {
        lastTotal = total;
        return copied < 2 * 1024 * 1024;
    });
    EXPECT_EQ(outcome.result, SplitOutcome::Result::Failed);
    EXPECT_EQ(outcome.problem, SplitProblem::Cancelled);
    EXPECT_FALSE(outcome.earlierKept);
    EXPECT_EQ(lastTotal, folder.bytes().size());
    EXPECT_EQ(EveryFile(folder.folder()), QStringList{QStringLiteral("data.zip")});
}

#ifdef Q_OS_UNIX
// Splits `source` in two with writes limited to 1.5 MiB per file, then ends
// the process: status 0 when the failure was reported as it should be.
[[noreturn]] void SplitUnderFileSizeLimit(const QString& source) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1536 * 1024, 1536 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    const SplitOutcome outcome = SplitByCount(source, 2);
    const bool reported = outcome.result == SplitOutcome::Result::Failed
                          && outcome.problem == SplitProblem::WriteFailed
                          && outcome.fileName == QStringLiteral("data.zip.m1")
                          && outcome.systemReason.contains(QStringLiteral("File too large"));
    std::fprintf(stderr, "%d %s: %s\n", int(outcome.problem), qPrintable(outcome.fileName),
                 qPrintable(outcome.systemReason));
    std::_Exit(reported ? 0 : 1);
}

// A file size limit makes the writes fail part way, as a full disk would.
TEST(FileSplitDeathTest, WriteFailureLeavesNoPartialSet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SplitFolder folder(QStringLiteral("data.zip"), 4 * 1024 * 1024);
    WriteFile(folder.path(QStringLiteral("unrelated.txt")), "keep");
    EXPECT_EXIT(SplitUnderFileSizeLimit(folder.source()), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Listing(folder.folder()), (QStringList{QStringLiteral("data.zip"), QStringLiteral("unrelated.txt")}));
    EXPECT_EQ(ReadFile(folder.source()), folder.bytes());
}

TEST(FileSplit, UnwritableFolderIsReported) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes anywhere";
    SplitFolder folder(QStringLiteral("data.zip"), 200000);
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::ExeOwner);
    const SplitOutcome outcome = SplitByCount(folder.source(), 2);
    QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outcome.result, SplitOutcome::Result::Failed);
    EXPECT_EQ(outcome.problem, SplitProblem::CannotCreate);
    EXPECT_EQ(outcome.fileName, QStringLiteral("data.zip.m1"));
    EXPECT_EQ(Listing(folder.folder()), QStringList{QStringLiteral("data.zip")});
}
#endif

TEST(FilePaths, StripJoinAndExist) {
    EXPECT_EQ(StripPath(QStringLiteral("/home/user/data.zip")), QStringLiteral("data.zip"));
    EXPECT_EQ(StripPath(QStringLiteral("data.zip")), QStringLiteral("data.zip"));
    EXPECT_EQ(StripPath(QStringLiteral("/home/user/")), QString());
#ifndef Q_OS_WIN
    // A backslash is an ordinary character of a file name here.
    EXPECT_EQ(StripPath(QStringLiteral("/tmp/a\\b.zip")), QStringLiteral("a\\b.zip"));
#else
    EXPECT_EQ(StripPath(QStringLiteral("C:\\dir\\data.zip")), QStringLiteral("data.zip"));
#endif
    EXPECT_EQ(JoinSourcePath(QStringLiteral("/"), QStringLiteral("a.zip")), QStringLiteral("/a.zip"));
    EXPECT_EQ(JoinSourcePath(QStringLiteral("/home/user"), QStringLiteral("a.zip")), QStringLiteral("/home/user/a.zip"));

    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("plain")), "x");
    WriteFile(dir.filePath(QStringLiteral(".hidden")), "x");
    EXPECT_TRUE(FileExists(dir.filePath(QStringLiteral("plain"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral(".hidden"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(FileExists(dir.path()));
}

}  // namespace
