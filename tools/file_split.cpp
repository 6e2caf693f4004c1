// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/file_split.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace velundo {

namespace {

// Pieces are copied in blocks of this size, never in one buffer of the
// piece's length.
constexpr qint64 kCopyBlock = qint64(1) << 20;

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

// Deletes the output of an earlier split of `sourceName` in `folder`: its
// pieces when piece 1 is there, and its merge file. Returns what went wrong,
// or an empty text.
QString ClearEarlierOutput(const QString& folder, const QString& sourceName) {
    const QString source = folder + sourceName;
    if (FileExists(source + QStringLiteral(".m1"))) {
        const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (!IsPieceName(sourceName, name))
                continue;
            QFile piece(folder + name);
            if (!piece.remove())
                return QStringLiteral("无法删除上次分割留下的文件%1：%2").arg(name, piece.errorString());
        }
    }
    QFile merge(source + QStringLiteral(".bat"));
    if (FileExists(merge.fileName()) && !merge.remove())
        return QStringLiteral("无法删除上次分割留下的文件%1：%2").arg(sourceName + QStringLiteral(".bat"),
                                                                    merge.errorString());
    return {};
}

// Writes the pieces and the merge file of one split, and removes them again
// when the split does not finish.
class SplitWriter {
public:
    SplitWriter(const QString& folder, const QString& sourceName, const SplitProgress& progress)
        : folder_(folder), sourceName_(sourceName), progress_(progress) {}

    ~SplitWriter() {
        if (!finished_) {
            for (const QString& path : written_)
                QFile::remove(path);
        }
    }

    // Copies the source into the pieces of `plan`, then writes `mergeBytes`
    // into the merge file. Returns what went wrong, or an empty text.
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
                const qint64 got = source.read(buffer.data(), std::min(left, qint64(buffer.size())));
                if (got < 0)
                    return QStringLiteral("读取源文件%1时出错：%2").arg(sourceName_, source.errorString());
                if (got == 0)
                    return QStringLiteral("源文件%1在分割时变短了。").arg(sourceName_);
                if (!WriteAll(piece, buffer.data(), got))
                    return QStringLiteral("写入文件%1时出错：%2").arg(name, piece.errorString());
                left -= got;
                copied += got;
                if (progress_ && !progress_(copied, total))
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
        if (QString problem = close(mergeName, merge); !problem.isEmpty())
            return problem;
        finished_ = true;
        return {};
    }

private:
    // Creates the file `name` afresh: a file of that name left behind is
    // replaced (never written through, should it be a link), not overwritten.
    QString create(const QString& name, QFile& file) {
        const QString path = folder_ + name;
        QFile::remove(path);
        file.setFileName(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return QStringLiteral("无法建立文件%1：%2").arg(name, file.errorString());
        written_.push_back(path);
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
    QStringList written_;
    bool finished_ = false;
};

SplitOutcome Split(const QString& sourcePath, SplitMode mode, int number, const QString& numberText,
                   const SplitProgress& progress) {
    const QFileInfo info(sourcePath);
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
    const QByteArray mergeBytes = *EncodeGbk(MergeCommand(sourceName, plan.count));
    const QString folder = sourcePath.left(sourcePath.size() - sourceName.size());

    const auto failed = [](const QString& problem) {
        return Failure(QStringLiteral("分割没有完成。\n%1\n这一次写出的文件都已删除。").arg(problem));
    };
    if (const QString problem = ClearEarlierOutput(folder, sourceName); !problem.isEmpty())
        return failed(problem);
    if (const QString problem = SplitWriter(folder, sourceName, progress).write(plan, mergeBytes);
        !problem.isEmpty())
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
