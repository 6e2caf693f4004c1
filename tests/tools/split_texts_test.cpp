// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <vector>

using namespace velundo;

namespace {

const QString kClosing = QStringLiteral(
    "\r\n\r\n分割完毕！\r\n\r\n    合并时只须双击自合并文件data.zip.BAT即可完成合并,自合并文件是一个DOS批处理"
    "程序,所以合并文件时不需要本软件,甚至可以在没有WINDOWS的电脑的DOS下合并，最大限度减少目标盘空间占用，这也是"
    "本软件分割功能的一大特色。");

struct PlanCase {
    const char* name;
    SplitMode mode;
    qint64 length;
    int number;
    SplitPlan plan;
};

TEST(SplitPlan, CutsAsPlanned) {
    const PlanCase cases[] = {
        {"3,000,000 bytes at 1410 KB", SplitMode::BySize, 3000000, 1410, {1443840, 112320, 3}},
        {"piece size equal to the length in KB", SplitMode::BySize, 1410 * 1024 + 1, 1410, {1443840, 1, 2}},
        {"exact multiple: no empty last piece", SplitMode::BySize, 2 * 1024 * 1024, 1024, {1048576, 1048576, 2}},
        {"exactly 100 KB in 100 KB", SplitMode::BySize, 102400, 100, {102400, 102400, 1}},
        {"5,000,000 bytes in 3", SplitMode::ByCount, 5000000, 3, {1666666, 1666668, 3}},
        {"count 1", SplitMode::ByCount, 102400, 1, {102400, 102400, 1}},
        // More pieces than length \ count: still exactly the count asked for.
        {"count above the square root", SplitMode::ByCount, 102400, 32767, {3, 102400 - 32766 * 3, 32767}},
    };
    for (const PlanCase& c : cases) {
        const SplitPlan plan = c.mode == SplitMode::BySize ? PlanBySize(c.length, c.number)
                                                           : PlanByCount(c.length, c.number);
        EXPECT_EQ(plan.pieceLength, c.plan.pieceLength) << c.name;
        EXPECT_EQ(plan.lastLength, c.plan.lastLength) << c.name;
        EXPECT_EQ(plan.count, c.plan.count) << c.name;
        EXPECT_EQ((plan.count - 1) * plan.pieceLength + plan.lastLength, c.length) << c.name;
    }
}

TEST(SplitReport, SizeModeShowsPieceSizes) {
    const QString report = SplitReport(QStringLiteral("data.zip"), SplitMode::BySize, 1410, {1443840, 112320, 3});
    EXPECT_EQ(report, QStringLiteral("data.zip.BAT  <自合并文件> 约等于 0 K\r\n"
                                     "data.zip.m1   <第1块>    1410K\r\n"
                                     "data.zip.m2   <第2块>    1410K\r\n"
                                     "data.zip.m3   <第3块>    109K")
                          + kClosing);
    // A one-byte last piece shows 0; a full last piece shows the piece size.
    EXPECT_TRUE(SplitReport(QStringLiteral("data.zip"), SplitMode::BySize, 1410, {1443840, 1, 2})
                    .contains(QStringLiteral("data.zip.m2   <第2块>    0K\r\n\r\n")));
    EXPECT_TRUE(SplitReport(QStringLiteral("data.zip"), SplitMode::BySize, 1024, {1048576, 1048576, 2})
                    .contains(QStringLiteral("data.zip.m2   <第2块>    1024K\r\n\r\n")));
}

TEST(SplitReport, CountModeShowsNoSizes) {
    EXPECT_EQ(SplitReport(QStringLiteral("data.zip"), SplitMode::ByCount, 0, {1666666, 1666668, 3}),
              QStringLiteral("data.zip.BAT  <自合并文件>\r\n"
                             "data.zip.m1   <第1块>\r\n"
                             "data.zip.m2   <第2块>\r\n"
                             "data.zip.m3   <第3块>")
                  + kClosing);
}

TEST(MergeLines, OneLineNamesEveryPieceAndTheSource) {
    const struct {
        const char* source;
        qint64 pieces;
        const char* line;
    } cases[] = {
        {"data.zip", 3, "COPY/b data.zip.m1+data.zip.m2+data.zip.m3 data.zip"},
        {"data.zip", 1, "COPY/b data.zip.m1 data.zip"},
        {"资料.rar", 2, "COPY/b 资料.rar.m1+资料.rar.m2 资料.rar"},
        // Names the command interpreter would cut or read as syntax are quoted.
        {"my file.iso", 2, "COPY/b \"my file.iso.m1\"+\"my file.iso.m2\" \"my file.iso\""},
        {"a&b+c.zip", 1, "COPY/b \"a&b+c.zip.m1\" \"a&b+c.zip\""},
        {"100%.zip", 1, "COPY/b 100%%.zip.m1 100%%.zip"},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        EXPECT_EQ(MergeLines(source, c.pieces), QStringList{QString::fromUtf8(c.line)}) << c.source;
        EXPECT_EQ(MergeFileText(source, c.pieces), QString::fromUtf8(c.line));
    }
}

// Runs the merge lines as the command interpreter would: "COPY/b a+b+c t"
// writes a, b and c joined into t. Returns the pieces the target ends up
// holding, in order, or nothing when a line reads a file no one wrote.
std::optional<std::vector<qint64>> RunMergeLines(const QStringList& lines, const QString& source) {
    std::map<QString, std::vector<qint64>> files;
    const QString prefix = QStringLiteral(".m");
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("COPY/b ")))
            return std::nullopt;
        const QString command = line.mid(7);
        const qsizetype space = command.lastIndexOf(u' ');
        std::vector<qint64> joined;
        for (const QString& name : command.left(space).split(u'+')) {
            if (name.startsWith(source + prefix)) {
                joined.push_back(name.mid(source.size() + prefix.size()).toLongLong());
            } else if (files.count(name)) {
                const std::vector<qint64>& before = files[name];
                joined.insert(joined.end(), before.begin(), before.end());
            } else {
                return std::nullopt;
            }
        }
        files[command.mid(space + 1)] = joined;
    }
    return files[source];
}

TEST(MergeLines, LongSetsGoOnOverLinesThatAppend) {
    const struct {
        const char* source;
        qint64 pieces;
    } cases[] = {{"data.zip", 700}, {"data.zip", 2000}, {"a-long-name-of-a-disk-image-2026.iso", 1500},
                 {"资料资料资料.rar", 3000}, {"data.zip", 20480}};
    for (const auto& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        const QStringList lines = MergeLines(source, c.pieces);
        EXPECT_GT(lines.size(), 1) << c.source << " " << c.pieces;
        for (const QString& line : lines)
            EXPECT_LE(line.size(), kLongestMergeLine);
        std::vector<qint64> expected(size_t(c.pieces));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(RunMergeLines(lines, source), expected) << c.source << " " << c.pieces;
        EXPECT_EQ(MergeFileText(source, c.pieces), lines.join(QStringLiteral("\r\n")));
    }
    // The longest set that still fits on one line stays on one line.
    qint64 fits = 1;
    while (MergeLines(QStringLiteral("data.zip"), fits + 1).size() == 1)
        ++fits;
    EXPECT_LE(MergeLines(QStringLiteral("data.zip"), fits).front().size(), kLongestMergeLine);
    EXPECT_GT(fits, 300);
}

TEST(MergedPieceCount, KnowsOnlyWhatASplitWrites) {
    for (const qint64 pieces : {1, 3, 900}) {
        for (const QString& source : {QStringLiteral("data.zip"), QStringLiteral("啊 吧+.rar")}) {
            const QByteArray written = *EncodeGbk(MergeFileText(source, pieces));
            EXPECT_EQ(MergedPieceCount(source, written), pieces) << source.toStdString();
            EXPECT_FALSE(MergedPieceCount(QStringLiteral("other.zip"), written));
            EXPECT_FALSE(MergedPieceCount(source, written + "\r\n"));
            EXPECT_FALSE(MergedPieceCount(source, written.left(written.size() - 1)));
        }
    }
    for (const char* other : {"", "old", "@echo off\r\nstart data.zip", "COPY/b data.zip.m1+data.zip.m3 data.zip",
                              "COPY/b data.zip.m1 other", "copy/b data.zip.m1 data.zip"})
        EXPECT_FALSE(MergedPieceCount(QStringLiteral("data.zip"), QByteArray(other))) << other;
}

TEST(MergeCommand, RefusesNamesItCannotWrite) {
    EXPECT_EQ(MergeFileNameProblem(QStringLiteral("data.zip")), MergeNameProblem::None);
    EXPECT_EQ(MergeFileNameProblem(QStringLiteral("资料 (1).rar")), MergeNameProblem::None);
    for (const QString& name : {QStringLiteral("a\"b.zip"), QStringLiteral("what?.iso"), QStringLiteral("a|b"),
                                QStringLiteral("a\\b"), QStringLiteral("a:b"), QStringLiteral("a\nb")})
        EXPECT_EQ(MergeFileNameProblem(name), MergeNameProblem::NotAWindowsName) << name.toStdString();
    for (const QString& name : {QStringLiteral("😀.zip"), QStringLiteral("\U00020000.zip")})
        EXPECT_EQ(MergeFileNameProblem(name), MergeNameProblem::OutsideGbk) << name.toStdString();
}

TEST(EncodeGbk, WritesAsciiAndChineseInCodePage936) {
    EXPECT_EQ(EncodeGbk(QStringLiteral("COPY/b 啊.m1 啊")), QByteArray("COPY/b \xB0\xA1.m1 \xB0\xA1"));
    EXPECT_EQ(EncodeGbk(QString()), QByteArray());
    EXPECT_FALSE(EncodeGbk(QStringLiteral("a😀")));
    EXPECT_FALSE(EncodeGbk(QString(QChar(0xD800))));   // a lone surrogate
}

TEST(PieceNames, SourceNameDotMAndNumber) {
    EXPECT_EQ(PieceName(QStringLiteral("data.zip"), 12), QStringLiteral("data.zip.m12"));
}

TEST(PieceNumbers, WholeNumbersInRange) {
    EXPECT_EQ(ParsePieceNumber(QStringLiteral("1410")), 1410);
    EXPECT_EQ(ParsePieceNumber(QStringLiteral(" 1410")), 1410);
    EXPECT_EQ(ParsePieceNumber(QStringLiteral("32767")), 32767);
    EXPECT_EQ(ParsePieceNumber(QStringLiteral("1")), 1);
    for (const QString& bad : {QString(), QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("-2"),
                               QStringLiteral("32768"), QStringLiteral("99999999999"), QStringLiteral("1.5"),
                               QStringLiteral("1e3"), QStringLiteral("abc"), QStringLiteral("１２")})
        EXPECT_FALSE(ParsePieceNumber(bad)) << bad.toStdString();
}

TEST(ShownReport, LongReportsShowTheirTwoEnds) {
    const QString shortReport(2 * kShownReportPart, u'a');
    EXPECT_EQ(ShownReport(shortReport), shortReport);

    const QString longReport = QString(kShownReportPart, u'a') + u'b' + QString(kShownReportPart, u'c');
    const QString stars(46, u'*');
    EXPECT_EQ(ShownReport(longReport), QString(kShownReportPart, u'a') + QStringLiteral("\r\n\r\n") + stars
                                           + QStringLiteral("\r\n文件太多省略......\r\n") + stars
                                           + QStringLiteral("\r\n\r\n") + QString(kShownReportPart, u'c'));

    // A character outside the BMP is never cut in two.
    const QString pair = QStringLiteral("\U00020000");
    const QString around = QString(kShownReportPart - 1, u'a') + pair + QString(kShownReportPart, u'b') + pair
                           + QString(kShownReportPart - 1, u'c');
    const QString shown = ShownReport(around);
    EXPECT_TRUE(shown.startsWith(QString(kShownReportPart - 1, u'a') + QStringLiteral("\r\n")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\n") + QString(kShownReportPart - 1, u'c')));
}

}  // namespace
