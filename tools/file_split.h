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

// Why a split was refused before anything was touched.
enum class SplitRefusal {
    None,
    SourceIsFolder,
    SourceMissing,
    NumberOutOfRange,        // a piece size or count outside 1 … kLargestPieceNumber
    SourceTooSmall,          // under 100 KB
    PieceLargerThanSource,   // in whole KB
    MorePiecesThanBytes,
    NameNotForWindows,       // the merge file could not name the source
    NameOutsideGbk,
    NameTaken,               // a file the split would write is there, not from an earlier split
};

// What stopped a split that had begun writing.
enum class SplitProblem {
    None,
    CannotOpenSource,
    ReadFailed,         // reading the source
    WriteFailed,
    SourceShrank,       // the source got shorter while it was copied
    Cancelled,          // by the progress callback or a signal
    CannotCreate,
    CannotReplace,      // could not move an earlier split's file aside
    CannotRename,       // could not give a written file its own name
};

// What a split ends with: done (the pieces of `plan` and the merge file are
// written), refused before anything was touched, or failed (the files this
// run wrote are removed again, an earlier split's files are back as they
// were). The fields after `result` say what the words about it need.
struct SplitOutcome {
    enum class Result { Done, Refused, Failed };
    Result result = Result::Refused;
    SplitRefusal refusal = SplitRefusal::None;
    SplitProblem problem = SplitProblem::None;
    SplitMode mode = SplitMode::BySize;
    int number = 0;            // the piece size in KB or the count asked for
    QString sourcePath;        // as given
    QString sourceName;        // its file name
    qint64 sourceKb = 0;       // its length in whole KB
    qint64 sourceLength = 0;   // in bytes
    SplitPlan plan;            // done: the pieces written
    QString fileName;          // the file a refusal (NameTaken) or a problem is about
    QString systemReason;      // a problem's cause as the system words it
    bool earlierKept = false;  // failed over an earlier split, whose files stay as they were
};

// Told how many of the source's bytes are copied so far; returning false
// cancels the split, which then removes what it wrote.
using SplitProgress = std::function<bool(qint64 copied, qint64 total)>;

// Splits the file at `sourcePath` into pieces of `pieceKb` KB (1 to
// kLargestPieceNumber).
SplitOutcome SplitBySize(const QString& sourcePath, int pieceKb, const SplitProgress& progress = {});

// Splits the file at `sourcePath` into `count` pieces (1 to
// kLargestPieceNumber, at most one per byte).
SplitOutcome SplitByCount(const QString& sourcePath, int count, const SplitProgress& progress = {});

}  // namespace velundo
