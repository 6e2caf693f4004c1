// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_texts.h"

#include <gtest/gtest.h>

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

TEST(MergeCommand, NamesEveryPieceAndTheSource) {
    EXPECT_EQ(MergeCommand(QStringLiteral("data.zip"), 3),
              QStringLiteral("COPY/b data.zip.m1+data.zip.m2+data.zip.m3 data.zip"));
    EXPECT_EQ(MergeCommand(QStringLiteral("data.zip"), 1), QStringLiteral("COPY/b data.zip.m1 data.zip"));
    EXPECT_EQ(MergeCommand(QStringLiteral("资料.rar"), 2), QStringLiteral("COPY/b 资料.rar.m1+资料.rar.m2 资料.rar"));
    // Names the command interpreter would cut or read as syntax are quoted.
    EXPECT_EQ(MergeCommand(QStringLiteral("my file.iso"), 2),
              QStringLiteral("COPY/b \"my file.iso.m1\"+\"my file.iso.m2\" \"my file.iso\""));
    EXPECT_EQ(MergeCommand(QStringLiteral("a&b+c.zip"), 1), QStringLiteral("COPY/b \"a&b+c.zip.m1\" \"a&b+c.zip\""));
    EXPECT_EQ(MergeCommand(QStringLiteral("100%.zip"), 1), QStringLiteral("COPY/b 100%%.zip.m1 100%%.zip"));
}

TEST(MergeCommand, RefusesNamesItCannotWrite) {
    EXPECT_TRUE(MergeFileNameProblem(QStringLiteral("data.zip")).isEmpty());
    EXPECT_TRUE(MergeFileNameProblem(QStringLiteral("资料 (1).rar")).isEmpty());
    for (const QString& name : {QStringLiteral("a\"b.zip"), QStringLiteral("what?.iso"), QStringLiteral("a|b"),
                                QStringLiteral("a\\b"), QStringLiteral("a:b"), QStringLiteral("a\nb"),
                                QStringLiteral("😀.zip"), QStringLiteral("\U00020000.zip")})
        EXPECT_FALSE(MergeFileNameProblem(name).isEmpty()) << name.toStdString();
}

TEST(EncodeGbk, WritesAsciiAndChineseInCodePage936) {
    EXPECT_EQ(EncodeGbk(QStringLiteral("COPY/b 啊.m1 啊")), QByteArray("COPY/b \xB0\xA1.m1 \xB0\xA1"));
    EXPECT_EQ(EncodeGbk(QString()), QByteArray());
    EXPECT_FALSE(EncodeGbk(QStringLiteral("a😀")));
    EXPECT_FALSE(EncodeGbk(QString(QChar(0xD800))));   // a lone surrogate
}

TEST(PieceNames, OnlySourceNameDotMAndDigits) {
    EXPECT_EQ(PieceName(QStringLiteral("data.zip"), 12), QStringLiteral("data.zip.m12"));
    EXPECT_TRUE(IsPieceName(QStringLiteral("data.zip"), QStringLiteral("data.zip.m1")));
    EXPECT_TRUE(IsPieceName(QStringLiteral("data.zip"), QStringLiteral("data.zip.m0042")));
    for (const QString& other : {QStringLiteral("data.zip"), QStringLiteral("data.zip.m"), QStringLiteral("data.zip.m1a"),
                                 QStringLiteral("data.zip.m-1"), QStringLiteral("data.zip.bat"),
                                 QStringLiteral("xdata.zip.m1"), QStringLiteral("data.zip.m1.m2x"),
                                 QStringLiteral("Data.zip.m1"), QStringLiteral("data.zip.M1")})
        EXPECT_FALSE(IsPieceName(QStringLiteral("data.zip"), other)) << other.toStdString();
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
