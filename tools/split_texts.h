// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velundo {

// How a split cuts its source: into pieces of a fixed size in KB, or into a
// fixed number of pieces.
enum class SplitMode { BySize, ByCount };

// The pieces of one split: pieces 1 … count−1 hold pieceLength bytes each,
// piece `count` holds lastLength bytes.
struct SplitPlan {
    qint64 pieceLength = 0;
    qint64 lastLength = 0;
    qint64 count = 0;
};

// Pieces of pieceKb KB and one last piece with the rest; a source that is an
// exact multiple of the piece size ends with a full piece. Needs
// 1 <= pieceKb and pieceKb KB <= length.
SplitPlan PlanBySize(qint64 length, int pieceKb);

// `count` pieces of length \ count bytes, the last one taking the remainder
// too. Needs 1 <= count <= length.
SplitPlan PlanByCount(qint64 length, int count);

// The largest piece size or count a split accepts (a 16-bit number).
inline constexpr int kLargestPieceNumber = 32767;

// A piece size or count typed by the user: a whole number from 1 to
// kLargestPieceNumber, spaces around it allowed.
std::optional<int> ParsePieceNumber(const QString& text);

// source name + ".m" + k.
QString PieceName(const QString& sourceName, qint64 k);

// Whether `fileName` is a piece name of `sourceName`: the source name, ".m"
// and one or more decimal digits.
bool IsPieceName(const QString& sourceName, const QString& fileName);

// What stops `sourceName` from being written into the merge file: characters
// that no Windows file name may hold, or characters outside GBK. Empty when
// the name can be written.
QString MergeFileNameProblem(const QString& sourceName);

// The one line of the merge file: "COPY/b " + the piece names joined by "+" +
// " " + the source name. Names holding a space or another character that the
// command interpreter would read as syntax are quoted; "%" is doubled.
QString MergeCommand(const QString& sourceName, qint64 pieceCount);

// `text` in GBK (code page 936) bytes: ASCII as one byte, every other
// character as its two-byte code. Nothing when a character has no GBK code.
std::optional<QByteArray> EncodeGbk(const QString& text);

// The split report: the merge file's line, one line per piece, and the
// closing lines; lines separated by CR LF.
QString SplitReport(const QString& sourceName, SplitMode mode, int pieceKb, const SplitPlan& plan);

// The report as the screen shows it: whole up to twice kShownReportPart
// characters; a longer one as its first and last kShownReportPart characters
// with a row of asterisks and "文件太多省略......" between them.
inline constexpr qsizetype kShownReportPart = 15000;
QString ShownReport(const QString& report);

// The screen's text before any split: five explanatory lines.
QString SplitIntroduction();

}  // namespace velundo
