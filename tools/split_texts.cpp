// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_texts.h"

#include "texts/gbk.h"
#include "texts/text_rules.h"


namespace velundo {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// A name as the merge command writes it.
QString CommandName(const QString& name) {
    // Characters that end a name or start other syntax on a command line;
    // between double quotes they are plain characters.
    static const QString kNeedQuotes = QStringLiteral(" \t&^()|<>,;=+");
    QString written = name;
    written.replace(u'%', QStringLiteral("%%"));   // a batch file expands %…% even inside quotes
    for (QChar c : name) {
        if (kNeedQuotes.contains(c))
            return u'"' + written + u'"';
    }
    return written;
}

}  // namespace

SplitPlan PlanBySize(qint64 length, int pieceKb) {
    const qint64 pieceLength = qint64(pieceKb) * 1024;
    const qint64 full = length / pieceLength;
    const qint64 rest = length - full * pieceLength;
    if (rest == 0)
        return {pieceLength, pieceLength, full};
    return {pieceLength, rest, full + 1};
}

SplitPlan PlanByCount(qint64 length, int count) {
    const qint64 pieceLength = length / count;
    return {pieceLength, length - (count - 1) * pieceLength, count};
}

std::optional<int> ParsePieceNumber(const QString& text) {
    const QString number = text.trimmed();
    if (!IsAllDigits(number) || number.size() > 5)
        return std::nullopt;
    const int value = number.toInt();
    if (value < 1 || value > kLargestPieceNumber)
        return std::nullopt;
    return value;
}

QString PieceName(const QString& sourceName, qint64 k) {
    return sourceName + QStringLiteral(".m") + QString::number(k);
}

MergeNameProblem MergeFileNameProblem(const QString& sourceName) {
    static const QString kNotInWindowsNames = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : sourceName) {
        if (c.unicode() < 0x20 || kNotInWindowsNames.contains(c))
            return MergeNameProblem::NotAWindowsName;
    }
    if (!EncodeGbk(sourceName))
        return MergeNameProblem::OutsideGbk;
    return MergeNameProblem::None;
}

QStringList MergeLines(const QString& sourceName, qint64 pieceCount) {
    const QString source = CommandName(sourceName);
    const QString prefix = QStringLiteral("COPY/b ");
    QStringList lines;
    QString line = prefix;
    bool lineHasPiece = false;
    for (qint64 k = 1; k <= pieceCount; ++k) {
        const QString piece = CommandName(PieceName(sourceName, k));
        // The line must still take this piece, " " and the target.
        if (lineHasPiece && line.size() + 1 + piece.size() + 1 + source.size() > kLongestMergeLine) {
            lines.push_back(line + u' ' + source);
            line = prefix + source;
            lineHasPiece = false;
        }
        if (k > 1)
            line += u'+';
        line += piece;
        lineHasPiece = true;
    }
    lines.push_back(line + u' ' + source);
    return lines;
}

QString MergeFileText(const QString& sourceName, qint64 pieceCount) {
    return MergeLines(sourceName, pieceCount).join(kLineBreak);
}

std::optional<qint64> MergedPieceCount(const QString& sourceName, const QByteArray& bytes) {
    // Outside quotes, "+" stands between the pieces of the first line and
    // before each piece of a further line: one fewer than the pieces. Count
    // them, then compare with the file a split into so many pieces writes.
    qint64 separators = 0;
    bool quoted = false;
    for (char c : bytes) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '+' && !quoted)
            ++separators;
    }
    const qint64 count = separators + 1;
    if (count < 1)
        return std::nullopt;
    const std::optional<QByteArray> expected = EncodeGbk(MergeFileText(sourceName, count));
    if (!expected || *expected != bytes)
        return std::nullopt;
    return count;
}

std::optional<QByteArray> EncodeGbk(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (c < 0x80) {
            bytes += char(c);
            continue;
        }
        const quint16 code = GbkCode(c);   // none for surrogates, lone or paired
        if (code == 0)
            return std::nullopt;
        bytes += char(code >> 8);
        bytes += char(code & 0xFF);
    }
    return bytes;
}

QString SplitReport(const QString& sourceName, SplitMode mode, int pieceKb, const SplitPlan& plan) {
    QString report = sourceName + QStringLiteral(".BAT  <自合并文件>");
    if (mode == SplitMode::BySize)
        report += QStringLiteral(" 约等于 0 K");
    for (qint64 k = 1; k <= plan.count; ++k) {
        report += kLineBreak + PieceName(sourceName, k) + QStringLiteral("   <第") + QString::number(k)
                  + QStringLiteral("块>");
        if (mode != SplitMode::BySize)
            continue;
        // A short last piece shows (its length − 1) \ 1024; full pieces their size.
        const bool shortLast = k == plan.count && plan.lastLength < plan.pieceLength;
        const qint64 kb = shortLast ? (plan.lastLength - 1) / 1024 : pieceKb;
        report += QStringLiteral("    ") + QString::number(kb) + u'K';
    }
    report += kLineBreak + kLineBreak + QStringLiteral("分割完毕！") + kLineBreak + kLineBreak
              + QStringLiteral("    合并时只须双击自合并文件") + sourceName
              + QStringLiteral(".BAT即可完成合并,自合并文件是一个DOS批处理程序,所以合并文件时不需要本软件,"
                               "甚至可以在没有WINDOWS的电脑的DOS下合并，最大限度减少目标盘空间占用，"
                               "这也是本软件分割功能的一大特色。");
    return report;
}

QString ShownReport(const QString& report) {
    // Up to twice the part's length the two parts would overlap: show it all.
    if (report.size() <= 2 * kShownReportPart)
        return report;
    // Never cut a surrogate pair in two.
    qsizetype headLength = kShownReportPart;
    if (report.at(headLength - 1).isHighSurrogate())
        --headLength;
    qsizetype tailStart = report.size() - kShownReportPart;
    if (report.at(tailStart).isLowSurrogate())
        ++tailStart;
    const QString stars(46, u'*');
    return report.left(headLength) + kLineBreak + kLineBreak + stars + kLineBreak
           + QStringLiteral("文件太多省略......") + kLineBreak + stars + kLineBreak + kLineBreak
           + report.mid(tailStart);
}

QString SplitIntroduction() {
    return QStringLiteral("    合并时只须双击自合并文件即可完成合并,自合\r\n"
                          "并文件是一个DOS批处理程序,所以合并文件时不需要\r\n"
                          "本软件,甚至可以在没有WINDOWS的电脑的DOS下合并\r\n"
                          "，最大限度减少目标盘空间占用，这也是本软件分割\r\n"
                          "功能的一大特色。\r\n");
}

}  // namespace velundo
