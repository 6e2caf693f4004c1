// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_messages.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

SplitOutcome Refused(SplitRefusal refusal) {
    SplitOutcome outcome;
    outcome.result = SplitOutcome::Result::Refused;
    outcome.refusal = refusal;
    outcome.sourcePath = QStringLiteral("/home/user/data.zip");
    outcome.sourceName = QStringLiteral("data.zip");
    outcome.sourceLength = 1409 * 1024 + 1023;
    outcome.sourceKb = 1409;
    outcome.number = 1410;
    return outcome;
}

SplitOutcome Failed(SplitProblem problem, const char* fileName, const char* reason, bool earlierKept) {
    SplitOutcome outcome;
    outcome.result = SplitOutcome::Result::Failed;
    outcome.problem = problem;
    outcome.sourceName = QStringLiteral("data.zip");
    outcome.fileName = QString::fromUtf8(fileName);
    outcome.systemReason = QString::fromUtf8(reason);
    outcome.earlierKept = earlierKept;
    return outcome;
}

SplitOutcome InCountMode(SplitOutcome outcome) {
    outcome.mode = SplitMode::ByCount;
    outcome.number = 40000;
    return outcome;
}

SplitOutcome WithFile(SplitOutcome outcome, const char* fileName) {
    outcome.fileName = QString::fromUtf8(fileName);
    return outcome;
}

struct MessageCase {
    const char* name;
    SplitOutcome outcome;
    const char* typedNumber;   // nullptr: none given
    const char* heading;
    QStringList lines;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class SplitOutcomeMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(SplitOutcomeMessageTest, SaysWhatHappened) {
    const MessageCase& c = GetParam();
    const SplitMessage message =
        SplitOutcomeMessage(c.outcome, c.typedNumber ? QString::fromUtf8(c.typedNumber) : QString());
    EXPECT_EQ(message.heading, QString::fromUtf8(c.heading));
    EXPECT_EQ(message.lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitOutcomeMessageTest,
    testing::Values(
        MessageCase{"Done", [] {
                        SplitOutcome done;
                        done.result = SplitOutcome::Result::Done;
                        return done;
                    }(),
                    nullptr, "", {"分割完毕！"}},
        MessageCase{"SourceIsFolder", Refused(SplitRefusal::SourceIsFolder), nullptr, "",
                    {"/home/user/data.zip是文件夹，不是文件。"}},
        MessageCase{"SourceMissing", Refused(SplitRefusal::SourceMissing), nullptr, "",
                    {"找不到需要分割的文件：/home/user/data.zip"}},
        MessageCase{"PieceSizeOutOfRange", Refused(SplitRefusal::NumberOutOfRange), nullptr, "",
                    {"每一份的大小必须是1到32767之间的整数（单位K）。"}},
        MessageCase{"CountOutOfRange", InCountMode(Refused(SplitRefusal::NumberOutOfRange)), nullptr, "",
                    {"份数必须是1到32767之间的整数。"}},
        MessageCase{"SourceTooSmall", Refused(SplitRefusal::SourceTooSmall), nullptr, "指定的文件小于100KB",
                    {"文件这么小根本就用不着分割！"}},
        MessageCase{"PieceLargerThanSource", Refused(SplitRefusal::PieceLargerThanSource), nullptr,
                    "指定的文件大小小于切分块的大小",
                    {"文件总长度1409KB", "分割后每一块大小就要1410KB", "你叫我怎么够分！"}},
        MessageCase{"PieceLargerThanSourceAsTyped", Refused(SplitRefusal::PieceLargerThanSource), " 1410",
                    "指定的文件大小小于切分块的大小",
                    {"文件总长度1409KB", "分割后每一块大小就要 1410KB", "你叫我怎么够分！"}},
        MessageCase{"MorePiecesThanBytes", InCountMode(Refused(SplitRefusal::MorePiecesThanBytes)), nullptr, "",
                    {"文件只有1443839字节，分不成40000份。"}},
        MessageCase{"NameNotForWindows", Refused(SplitRefusal::NameNotForWindows), nullptr, "",
                    {"文件名“data.zip”中有Windows文件名里不能有的字符（控制字符或 \\ / : * ? \" < > | ），"
                     "自合并文件无法合并它。请先给文件改名再分割。"}},
        MessageCase{"NameOutsideGbk", Refused(SplitRefusal::NameOutsideGbk), nullptr, "",
                    {"文件名“data.zip”中有GBK编码以外的字符，自合并文件写不出这个名字。请先给文件改名再分割。"}},
        MessageCase{"NameTaken", WithFile(Refused(SplitRefusal::NameTaken), "data.zip.m4"), nullptr, "",
                    {"文件夹中已有data.zip.m4，它不是上次分割data.zip留下的文件。为了不覆盖它，"
                     "这次没有分割。请先把它移走或改名。"}},
        MessageCase{"Cancelled", Failed(SplitProblem::Cancelled, "", "", false), nullptr, "",
                    {"分割没有完成。", "分割已取消。", "这一次写出的文件都已删除。"}},
        MessageCase{"CancelledOverAnEarlierSplit", Failed(SplitProblem::Cancelled, "", "", true), nullptr, "",
                    {"分割没有完成。", "分割已取消。", "这一次写出的文件都已删除。上次分割留下的文件保持原样。"}},
        MessageCase{"CannotOpenSource", Failed(SplitProblem::CannotOpenSource, "data.zip", "Permission denied", false),
                    nullptr, "",
                    {"分割没有完成。", "无法读取源文件data.zip：Permission denied", "这一次写出的文件都已删除。"}},
        MessageCase{"ReadFailed", Failed(SplitProblem::ReadFailed, "data.zip", "Input/output error", false), nullptr,
                    "",
                    {"分割没有完成。", "读取源文件data.zip时出错：Input/output error", "这一次写出的文件都已删除。"}},
        MessageCase{"WriteFailed", Failed(SplitProblem::WriteFailed, "data.zip.m1", "File too large", false),
                    nullptr, "",
                    {"分割没有完成。", "写入文件data.zip.m1时出错：File too large", "这一次写出的文件都已删除。"}},
        MessageCase{"SourceShrank", Failed(SplitProblem::SourceShrank, "data.zip", "", false), nullptr, "",
                    {"分割没有完成。", "源文件data.zip在分割时变短了。", "这一次写出的文件都已删除。"}},
        MessageCase{"CannotCreate", Failed(SplitProblem::CannotCreate, "data.zip.m1", "Permission denied", false),
                    nullptr, "",
                    {"分割没有完成。", "无法建立文件data.zip.m1：Permission denied", "这一次写出的文件都已删除。"}},
        MessageCase{"CannotReplace", Failed(SplitProblem::CannotReplace, "data.zip.m2", "Busy", true), nullptr, "",
                    {"分割没有完成。", "无法替换上次分割留下的文件data.zip.m2：Busy",
                     "这一次写出的文件都已删除。上次分割留下的文件保持原样。"}},
        MessageCase{"CannotRename", Failed(SplitProblem::CannotRename, "data.zip.bat", "Busy", false), nullptr, "",
                    {"分割没有完成。", "无法把文件改名为data.zip.bat：Busy", "这一次写出的文件都已删除。"}}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

TEST(SplitOutcomeReport, IsTheReportOfThePlan) {
    SplitOutcome done;
    done.result = SplitOutcome::Result::Done;
    done.sourceName = QStringLiteral("data.zip");
    done.mode = SplitMode::BySize;
    done.number = 1410;
    done.plan = {1443840, 112320, 3};
    EXPECT_EQ(SplitOutcomeReport(done), SplitReport(QStringLiteral("data.zip"), SplitMode::BySize, 1410, done.plan));
    EXPECT_TRUE(SplitOutcomeReport(done).contains(QStringLiteral("data.zip.m3   <第3块>")));
}

}  // namespace
