// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/earlier_split.h"

#include "tools/split_texts.h"

#include <QFile>
#include <QSet>
#include <system_error>

namespace velundo {

namespace {

// A merge file larger than this was not written by a split.
constexpr qint64 kLargestMergeFile = qint64(64) << 20;

namespace fs = std::filesystem;

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Whether `path` is the source or the file it leads to.
bool IsSource(const fs::path& path, const fs::path& source) {
    std::error_code error;
    return fs::equivalent(path, source, error);
}

// A piece an earlier split may have written: a plain file that is not the source.
bool IsOwnPiece(const fs::path& path, const fs::path& source) {
    return IsPlainFile(path) && !IsSource(path, source);
}

}  // namespace

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

EarlierSplit FindEarlierSplit(const QString& folder, const QString& sourceName) {
    const fs::path source = FileSystemPath(folder + sourceName);
    EarlierSplit earlier;
    const QString mergeName = sourceName + QStringLiteral(".bat");
    const fs::path mergePath = FileSystemPath(folder + mergeName);
    if (IsOwnPiece(mergePath, source)) {
        QFile merge(folder + mergeName);
        if (merge.size() <= kLargestMergeFile && merge.open(QIODevice::ReadOnly)) {
            if (const std::optional<qint64> count = MergedPieceCount(sourceName, merge.readAll())) {
                earlier.mergeFile = true;
                for (qint64 k = 1; k <= *count; ++k) {
                    const QString piece = PieceName(sourceName, k);
                    if (IsOwnPiece(FileSystemPath(folder + piece), source))
                        earlier.pieces.push_back(piece);
                }
                return earlier;
            }
        }
    }
    for (qint64 k = 1;; ++k) {
        const QString piece = PieceName(sourceName, k);
        if (!IsOwnPiece(FileSystemPath(folder + piece), source))
            return earlier;
        earlier.pieces.push_back(piece);
    }
}

QString FirstTakenName(const QString& folder, const QStringList& names, const QStringList& replaceable) {
    const QSet<QString> ours(replaceable.begin(), replaceable.end());
    for (const QString& name : names) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(FileSystemPath(folder + name), error);
        if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::none
            && !ours.contains(name))
            return name;
    }
    return {};
}

}  // namespace velundo
