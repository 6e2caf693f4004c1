// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// What stops `sourceName` from being written into the merge file: characters
// that no Windows file name may hold (control characters or \ / : * ? " < > |),
// or characters outside GBK.
enum class MergeNameProblem { None, NotAWindowsName, OutsideGbk };
MergeNameProblem MergeFileNameProblem(const QString& sourceName);

// The longest line the merge file holds: the command interpreter reads
// lines of up to 8,191 characters.
inline constexpr qsizetype kLongestMergeLine = 8000;

// The lines of the merge file. The first is "COPY/b " + the piece names
// joined by "+" + " " + the source name; when all pieces do not fit on a line
// of kLongestMergeLine characters, further lines append the rest to the file
// built so far: "COPY/b " + source + "+" + more pieces + " " + source (each
// line holds one piece at least, should the names alone pass the limit). Names
// holding a space or another character that the command interpreter would
// read as syntax are quoted; "%" is doubled.
QStringList MergeLines(const QString& sourceName, qint64 pieceCount);

// The merge file's text: its lines separated by CR LF, none after the last.
QString MergeFileText(const QString& sourceName, qint64 pieceCount);

// The number of pieces that the merge file `bytes` joins when it is exactly
// the file a split of `sourceName` writes (in GBK); nothing for any other file.
std::optional<qint64> MergedPieceCount(const QString& sourceName, const QByteArray& bytes);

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
