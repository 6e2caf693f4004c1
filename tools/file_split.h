// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/split_texts.h"

#include <QString>
#include <functional>

namespace velundo {

// The part of `path` after its last folder separator; the whole path when it
// has none.
QString StripPath(const QString& path);

// The folder path, a separator unless the folder already ends in one (a
// root), and the file name.
QString JoinSourcePath(const QString& folder, const QString& fileName);

// Whether `path` names an ordinary file: a file, not a folder, not hidden.
bool FileExists(const QString& path);

// What a split ends with: done (`report` holds the split report, `message` the
// closing "分割完毕！"), refused before anything was touched, or failed (the
// files this run wrote are removed again).
struct SplitOutcome {
    enum class Result { Done, Refused, Failed };
    enum class Icon { None, Information, Question, Critical };
    Result result = Result::Refused;
    Icon icon = Icon::None;
    QString title;
    QString message;
    QString report;
};

// Told how many of the source's bytes are copied so far; returning false
// cancels the split, which then removes what it wrote.
using SplitProgress = std::function<bool(qint64 copied, qint64 total)>;

// Splits the file at `sourcePath` into pieces of `pieceKb` KB (1 to
// kLargestPieceNumber). `pieceKbText` is the size as the user typed it, quoted
// in the refusal of a piece larger than the source.
SplitOutcome SplitBySize(const QString& sourcePath, int pieceKb, const QString& pieceKbText = {},
                         const SplitProgress& progress = {});

// Splits the file at `sourcePath` into `count` pieces (1 to
// kLargestPieceNumber, at most one per byte).
SplitOutcome SplitByCount(const QString& sourcePath, int count, const SplitProgress& progress = {});

}  // namespace velundo
