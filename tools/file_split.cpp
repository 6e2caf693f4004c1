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

SplitOutcome Refusal(SplitOutcome::Icon icon, const QString& title, const QString& message) {
    return {SplitOutcome::Result::Refused, icon, title, message, {}};
}

SplitOutcome Failure(const QString& message) {
    return {SplitOutcome::Result::Failed, SplitOutcome::Icon::Critical, QStringLiteral("Velundo"), message, {}};
}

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
    // the merge file, all under temporary names. Returns what went wrong, or
    // an empty text.
    QString write(const SplitPlan& plan, const QByteArray& mergeBytes) {
        QFile source(folder_ + sourceName_);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return QStringLiteral("无法读取源文件%1：%2").arg(sourceName_, source.errorString());
        const qint64 total = (plan.count - 1) * plan.pieceLength + plan.lastLength;
        std::vector<char> buffer(size_t(std::min(kCopyBlock, plan.pieceLength)));
        qint64 copied = 0;
        for (qint64 k = 1; k <= plan.count; ++k) {
            const QString name = PieceName(sourceName_, k);
            QFile piece;
            if (QString problem = create(name, piece); !problem.isEmpty())
                return problem;
            for (qint64 left = k == plan.count ? plan.lastLength : plan.pieceLength; left > 0;) {
                qint64 got = -1;
                if (kernelCopy_) {
                    got = KernelCopy(source, piece, std::min(left, kKernelCopyBlock));
                    if (got < 0 && !kernelCopy_)
                        continue;   // the kernel cannot copy between these files: read and write instead
                    if (got < 0)
                        return QStringLiteral("写入文件%1时出错：%2").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
                } else {
                    got = source.read(buffer.data(), std::min(left, qint64(buffer.size())));
                    if (got < 0)
                        return QStringLiteral("读取源文件%1时出错：%2").arg(sourceName_, source.errorString());
                    if (got > 0 && !WriteAll(piece, buffer.data(), got))
                        return QStringLiteral("写入文件%1时出错：%2").arg(name, piece.errorString());
                }
                if (got == 0)
                    return QStringLiteral("源文件%1在分割时变短了。").arg(sourceName_);
                left -= got;
                copied += got;
                if (SplitInterruptGuard::interrupted() || (progress_ && !progress_(copied, total)))
                    return QStringLiteral("分割已取消。");
            }
            if (QString problem = close(name, piece); !problem.isEmpty())
                return problem;
        }
        const QString mergeName = sourceName_ + QStringLiteral(".bat");
        QFile merge;
        if (QString problem = create(mergeName, merge); !problem.isEmpty())
            return problem;
        if (!WriteAll(merge, mergeBytes.constData(), mergeBytes.size()))
            return QStringLiteral("写入文件%1时出错：%2").arg(mergeName, merge.errorString());
        return close(mergeName, merge);
    }

    // Gives the written files their own names in place of `earlier` (names
    // in the folder). Either all of them take their place and the earlier
    // files are gone, or nothing changes. Returns what went wrong, or an
    // empty text.
    QString commit(const QStringList& earlier) {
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
                return QStringLiteral("无法替换上次分割留下的文件%1：%2").arg(name, QString::fromStdString(error.message()));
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
                return QStringLiteral("无法把文件改名为%1：%2").arg(finalNames_[i], QString::fromStdString(error.message()));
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
    // reading and writing for good (kernelCopy_ false), both files at the
    // positions reached.
    qint64 KernelCopy(QFile& source, QFile& piece, qint64 length) {
#ifdef Q_OS_LINUX
        const ssize_t copied = ::copy_file_range(source.handle(), nullptr, piece.handle(), nullptr, size_t(length), 0);
        if (copied >= 0)
            return copied;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF) {
            kernelCopy_ = false;
            source.seek(::lseek(source.handle(), 0, SEEK_CUR));
            piece.seek(::lseek(piece.handle(), 0, SEEK_CUR));
        }
        return -1;
#else
        Q_UNUSED(source);
        Q_UNUSED(piece);
        Q_UNUSED(length);
        kernelCopy_ = false;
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
    QString create(const QString& name, QFile& file) {
        for (;;) {
            file.setFileName(freeName(QStringLiteral("new")));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                break;
            if (QFileInfo::exists(file.fileName()))
                continue;   // taken between the look and the open
            return QStringLiteral("无法建立文件%1：%2").arg(name, file.errorString());
        }
        temporary_.push_back(file.fileName());
        finalNames_.push_back(name);
        return {};
    }

    static QString close(const QString& name, QFile& file) {
        file.close();
        if (file.error() != QFileDevice::NoError)
            return QStringLiteral("写入文件%1时出错：%2").arg(name, file.errorString());
        return {};
    }

    QString folder_;
    QString sourceName_;
    const SplitProgress& progress_;
    QString token_;
    int serial_ = 0;
#ifdef Q_OS_LINUX
    bool kernelCopy_ = true;
#else
    bool kernelCopy_ = false;
#endif
    QStringList temporary_;              // written files, under their temporary names
    std::vector<QString> finalNames_;    // the name each of them takes
};

SplitOutcome Split(const QString& sourcePath, SplitMode mode, int number, const QString& numberText,
                   const SplitProgress& progress) {
    const QFileInfo info(sourcePath);
    if (info.isDir()) {
        return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"),
                       QStringLiteral("%1是文件夹，不是文件。").arg(sourcePath));
    }
    if (sourcePath.isEmpty() || !info.isFile()) {
        return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"),
                       QStringLiteral("找不到需要分割的文件：%1").arg(sourcePath));
    }
    if (number < 1 || number > kLargestPieceNumber) {
        return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"),
                       mode == SplitMode::BySize
                           ? QStringLiteral("每一份的大小必须是1到%1之间的整数（单位K）。").arg(kLargestPieceNumber)
                           : QStringLiteral("份数必须是1到%1之间的整数。").arg(kLargestPieceNumber));
    }
    const qint64 length = info.size();
    const qint64 kb = length / 1024;
    if (kb < kSmallestSplitKb) {
        return Refusal(SplitOutcome::Icon::Question, QStringLiteral("指定的文件小于100KB"),
                       QStringLiteral("文件这么小根本就用不着分割！"));
    }
    SplitPlan plan;
    if (mode == SplitMode::BySize) {
        if (kb < number) {
            return Refusal(SplitOutcome::Icon::Question, QStringLiteral("指定的文件大小小于切分块的大小"),
                           QStringLiteral("文件总长度%1KB\r分割后每一块大小就要%2KB\r你叫我怎么够分！")
                               .arg(kb)
                               .arg(numberText.isNull() ? QString::number(number) : numberText));
        }
        plan = PlanBySize(length, number);
    } else {
        if (number > length) {
            return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"),
                           QStringLiteral("文件只有%1字节，分不成%2份。").arg(length).arg(number));
        }
        plan = PlanByCount(length, number);
    }

    const QString sourceName = StripPath(sourcePath);
    if (const QString problem = MergeFileNameProblem(sourceName); !problem.isEmpty())
        return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"), problem);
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
        return Refusal(SplitOutcome::Icon::Information, QStringLiteral("Velundo"),
                       QStringLiteral("文件夹中已有%1，它不是上次分割%2留下的文件。为了不覆盖它，"
                                      "这次没有分割。请先把它移走或改名。")
                           .arg(taken, sourceName));
    }

    const QString keptNote = replaceable.isEmpty() ? QString()
                                                   : QStringLiteral("上次分割留下的文件保持原样。");
    const auto failed = [&](const QString& problem) {
        return Failure(QStringLiteral("分割没有完成。\n%1\n这一次写出的文件都已删除。%2").arg(problem, keptNote));
    };
    const SplitInterruptGuard interruptGuard;
    SplitWriter writer(folder, sourceName, progress);
    if (const QString problem = writer.write(plan, mergeBytes); !problem.isEmpty())
        return failed(problem);
    if (SplitInterruptGuard::interrupted())
        return failed(QStringLiteral("分割已取消。"));
    // The new files take their names; the earlier set goes, pieces beyond the new count too.
    if (const QString problem = writer.commit(replaceable); !problem.isEmpty())
        return failed(problem);
    return {SplitOutcome::Result::Done, SplitOutcome::Icon::None, QStringLiteral("Velundo"),
            QStringLiteral("分割完毕！"), SplitReport(sourceName, mode, number, plan)};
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

SplitOutcome SplitBySize(const QString& sourcePath, int pieceKb, const QString& pieceKbText,
                         const SplitProgress& progress) {
    return Split(sourcePath, SplitMode::BySize, pieceKb, pieceKbText, progress);
}

SplitOutcome SplitByCount(const QString& sourcePath, int count, const SplitProgress& progress) {
    return Split(sourcePath, SplitMode::ByCount, count, {}, progress);
}

}  // namespace velundo
