// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/file_split.h"

#include "tools/earlier_split.h"
#include "tools/split_interrupt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velundo {

namespace {

namespace fs = std::filesystem;

// Pieces are copied in blocks of this size, never in one buffer of the
// piece's length; the kernel copies larger blocks (progress and cancel are
// looked at after each).
constexpr qint64 kCopyBlock = qint64(1) << 20;
constexpr qint64 kKernelCopyBlock = qint64(16) << 20;

// Sources shorter than this many KB are not worth splitting.
constexpr qint64 kSmallestSplitKb = 100;

bool IsSeparator(QChar c) {
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// Writes all `length` bytes, going on after a short write so that the
// system's reason for stopping is the one the file reports.
bool WriteAll(QFile& file, const char* data, qint64 length) {
    while (length > 0) {
        const qint64 written = file.write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

// What stopped the writer: nothing when `problem` is None.
struct WriteProblem {
    SplitProblem problem = SplitProblem::None;
    QString fileName;
    QString reason;   // as the system words it
    explicit operator bool() const { return problem != SplitProblem::None; }
};

// Where a split writes: its pieces and merge file first go under temporary
// names; only once all are written do they take their own names, in place of
// the earlier split's files. A split that fails or is cancelled removes what
// it wrote and leaves the earlier files as they were.
class SplitWriter {
public:
    SplitWriter(const QString& folder, const QString& sourceName, const SplitProgress& progress)
        : folder_(folder), sourceName_(sourceName), progress_(progress),
          token_(QString::number(QRandomGenerator::global()->generate(), 36)) {}

    ~SplitWriter() {
        for (const QString& path : temporary_)
            QFile::remove(path);
    }

    // Copies the source into the pieces of `plan` and writes `mergeBytes` into
    // the merge file, all under temporary names. Returns what went wrong.
    WriteProblem write(const SplitPlan& plan, const QByteArray& mergeBytes) {
        QFile source(folder_ + sourceName_);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {SplitProblem::CannotOpenSource, sourceName_, source.errorString()};
        const qint64 total = (plan.count - 1) * plan.pieceLength + plan.lastLength;
        std::vector<char> buffer(size_t(std::min(kCopyBlock, plan.pieceLength)));
        qint64 copied = 0;
        for (qint64 k = 1; k <= plan.count; ++k) {
            const QString name = PieceName(sourceName_, k);
            QFile piece;
            if (WriteProblem problem = create(name, piece))
                return problem;
            for (qint64 left = k == plan.count ? plan.lastLength : plan.pieceLength; left > 0;) {
                qint64 got = -1;
                if (kernelCanCopy_) {
                    got = kernelCopy(source, piece, std::min(left, kKernelCopyBlock));
                    if (got < 0 && !kernelCanCopy_)
                        continue;   // the kernel cannot copy between these files: read and write instead
                    if (got < 0)
                        return {SplitProblem::WriteFailed, name, QString::fromLocal8Bit(std::strerror(errno))};
                } else {
                    got = source.read(buffer.data(), std::min(left, qint64(buffer.size())));
                    if (got < 0)
                        return {SplitProblem::ReadFailed, sourceName_, source.errorString()};
                    if (got > 0 && !WriteAll(piece, buffer.data(), got))
                        return {SplitProblem::WriteFailed, name, piece.errorString()};
                }
                if (got == 0)
                    return {SplitProblem::SourceShrank, sourceName_, {}};
                left -= got;
                copied += got;
                if (SplitInterruptGuard::interrupted() || (progress_ && !progress_(copied, total)))
                    return {SplitProblem::Cancelled, {}, {}};
            }
            if (WriteProblem problem = close(name, piece))
                return problem;
        }
        const QString mergeName = sourceName_ + QStringLiteral(".bat");
        QFile merge;
        if (WriteProblem problem = create(mergeName, merge))
            return problem;
        if (!WriteAll(merge, mergeBytes.constData(), mergeBytes.size()))
            return {SplitProblem::WriteFailed, mergeName, merge.errorString()};
        return close(mergeName, merge);
    }

    // Gives the written files their own names in place of `earlier` (names
    // in the folder). Either all of them take their place and the earlier
    // files are gone, or nothing changes. Returns what went wrong.
    WriteProblem commit(const QStringList& earlier) {
        // Earlier files step aside first, so that they can come back.
        std::vector<std::pair<fs::path, fs::path>> setAside;
        const auto putBack = [&] {
            for (const auto& [original, aside] : setAside) {
                std::error_code ignored;
                fs::rename(aside, original, ignored);
            }
        };
        for (const QString& name : earlier) {
            const fs::path original = FileSystemPath(folder_ + name);
            const fs::path aside = FileSystemPath(freeName(QStringLiteral("old")));
            std::error_code error;
            fs::rename(original, aside, error);
            if (error) {
                putBack();
                return {SplitProblem::CannotReplace, name, QString::fromStdString(error.message())};
            }
            setAside.emplace_back(original, aside);
        }
        for (size_t i = 0; i < finalNames_.size(); ++i) {
            std::error_code error;
            fs::rename(FileSystemPath(temporary_[qsizetype(i)]), FileSystemPath(folder_ + finalNames_[i]), error);
            if (error) {
                for (size_t placed = 0; placed < i; ++placed) {
                    std::error_code ignored;
                    fs::rename(FileSystemPath(folder_ + finalNames_[placed]),
                               FileSystemPath(temporary_[qsizetype(placed)]), ignored);
                }
                putBack();
                return {SplitProblem::CannotRename, finalNames_[i], QString::fromStdString(error.message())};
            }
        }
        temporary_.clear();
        for (const auto& aside : setAside) {
            std::error_code ignored;
            fs::remove(aside.second, ignored);
        }
        return {};
    }

private:
    // Copies up to `length` bytes from the source's position to the piece's
    // within the kernel (copy_file_range), without passing them through this
    // program. Returns the bytes copied, 0 at the end of the source, or -1 with
    // errno set; when the kernel or file system cannot copy so, switches to
    // reading and writing for good (kernelCanCopy_ false), both files at the
    // positions reached.
    qint64 kernelCopy(QFile& source, QFile& piece, qint64 length) {
#ifdef Q_OS_LINUX
        const ssize_t copied = ::copy_file_range(source.handle(), nullptr, piece.handle(), nullptr, size_t(length), 0);
        if (copied >= 0)
            return copied;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF) {
            kernelCanCopy_ = false;
            source.seek(::lseek(source.handle(), 0, SEEK_CUR));
            piece.seek(::lseek(piece.handle(), 0, SEEK_CUR));
        }
        return -1;
#else
        Q_UNUSED(source);
        Q_UNUSED(piece);
        Q_UNUSED(length);
        kernelCanCopy_ = false;
        return -1;
#endif
    }

    // A name in the folder that nothing holds yet, for the split's own use.
    QString freeName(const QString& kind) {
        for (;;) {
            const QString path = folder_ + QStringLiteral(".velundo-%1-%2-%3").arg(kind, token_).arg(++serial_);
            std::error_code error;
            if (fs::symlink_status(FileSystemPath(path), error).type() == fs::file_type::not_found)
                return path;
        }
    }

    // Creates a new file under a temporary name, to become `name`.
    WriteProblem create(const QString& name, QFile& file) {
        for (;;) {
            file.setFileName(freeName(QStringLiteral("new")));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                break;
            if (QFileInfo::exists(file.fileName()))
                continue;   // taken between the look and the open
            return {SplitProblem::CannotCreate, name, file.errorString()};
        }
        temporary_.push_back(file.fileName());
        finalNames_.push_back(name);
        return {};
    }

    static WriteProblem close(const QString& name, QFile& file) {
        file.close();
        if (file.error() != QFileDevice::NoError)
            return {SplitProblem::WriteFailed, name, file.errorString()};
        return {};
    }

    QString folder_;
    QString sourceName_;
    const SplitProgress& progress_;
    QString token_;
    int serial_ = 0;
#ifdef Q_OS_LINUX
    bool kernelCanCopy_ = true;
#else
    bool kernelCanCopy_ = false;
#endif
    QStringList temporary_;              // written files, under their temporary names
    std::vector<QString> finalNames_;    // the name each of them takes
};

SplitOutcome Split(const QString& sourcePath, SplitMode mode, int number, const SplitProgress& progress) {
    SplitOutcome outcome;
    outcome.mode = mode;
    outcome.number = number;
    outcome.sourcePath = sourcePath;
    const auto refused = [&outcome](SplitRefusal refusal) {
        outcome.result = SplitOutcome::Result::Refused;
        outcome.refusal = refusal;
        return outcome;
    };
    const QFileInfo info(sourcePath);
    if (info.isDir())
        return refused(SplitRefusal::SourceIsFolder);
    if (sourcePath.isEmpty() || !info.isFile())
        return refused(SplitRefusal::SourceMissing);
    if (number < 1 || number > kLargestPieceNumber)
        return refused(SplitRefusal::NumberOutOfRange);
    outcome.sourceLength = info.size();
    outcome.sourceKb = outcome.sourceLength / 1024;
    if (outcome.sourceKb < kSmallestSplitKb)
        return refused(SplitRefusal::SourceTooSmall);
    SplitPlan plan;
    if (mode == SplitMode::BySize) {
        if (outcome.sourceKb < number)
            return refused(SplitRefusal::PieceLargerThanSource);
        plan = PlanBySize(outcome.sourceLength, number);
    } else {
        if (number > outcome.sourceLength)
            return refused(SplitRefusal::MorePiecesThanBytes);
        plan = PlanByCount(outcome.sourceLength, number);
    }

    const QString sourceName = StripPath(sourcePath);
    outcome.sourceName = sourceName;
    switch (MergeFileNameProblem(sourceName)) {
    case MergeNameProblem::None: break;
    case MergeNameProblem::NotAWindowsName: return refused(SplitRefusal::NameNotForWindows);
    case MergeNameProblem::OutsideGbk: return refused(SplitRefusal::NameOutsideGbk);
    }
    const QByteArray mergeBytes = *EncodeGbk(MergeFileText(sourceName, plan.count));
    const QString folder = sourcePath.left(sourcePath.size() - sourceName.size());

    // Only what an earlier split of this file wrote may be replaced.
    const EarlierSplit earlier = FindEarlierSplit(folder, sourceName);
    QStringList replaceable = earlier.pieces;
    if (earlier.mergeFile)
        replaceable.push_back(sourceName + QStringLiteral(".bat"));
    QStringList outputNames;
    for (qint64 k = 1; k <= plan.count; ++k)
        outputNames.push_back(PieceName(sourceName, k));
    outputNames.push_back(sourceName + QStringLiteral(".bat"));
    if (const QString taken = FirstTakenName(folder, outputNames, replaceable); !taken.isEmpty()) {
        outcome.fileName = taken;
        return refused(SplitRefusal::NameTaken);
    }

    const auto failed = [&](const WriteProblem& problem) {
        outcome.result = SplitOutcome::Result::Failed;
        outcome.problem = problem.problem;
        outcome.fileName = problem.fileName;
        outcome.systemReason = problem.reason;
        outcome.earlierKept = !replaceable.isEmpty();
        return outcome;
    };
    const SplitInterruptGuard interruptGuard;
    SplitWriter writer(folder, sourceName, progress);
    if (const WriteProblem problem = writer.write(plan, mergeBytes))
        return failed(problem);
    if (SplitInterruptGuard::interrupted())
        return failed({SplitProblem::Cancelled, {}, {}});
    // The new files take their names; the earlier set goes, pieces beyond the new count too.
    if (const WriteProblem problem = writer.commit(replaceable))
        return failed(problem);
    outcome.result = SplitOutcome::Result::Done;
    outcome.plan = plan;
    return outcome;
}

}  // namespace

QString StripPath(const QString& path) {
    for (qsizetype i = path.size(); i > 0; --i) {
        if (IsSeparator(path.at(i - 1)))
            return path.mid(i);
    }
    return path;
}

QString JoinSourcePath(const QString& folder, const QString& fileName) {
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder + fileName;
    return folder + u'/' + fileName;
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

SplitOutcome SplitBySize(const QString& sourcePath, int pieceKb, const SplitProgress& progress) {
    return Split(sourcePath, SplitMode::BySize, pieceKb, progress);
}

SplitOutcome SplitByCount(const QString& sourcePath, int count, const SplitProgress& progress) {
    return Split(sourcePath, SplitMode::ByCount, count, progress);
}

}  // namespace velundo
