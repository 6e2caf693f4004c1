// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_messages.h"

namespace velundo {

namespace {

// The sentence a problem that stopped a split gets.
QString ProblemText(const SplitOutcome& outcome) {
    const QString& name = outcome.fileName;
    const QString& reason = outcome.systemReason;
    switch (outcome.problem) {
    case SplitProblem::None: break;
    case SplitProblem::CannotOpenSource: return QStringLiteral("无法读取源文件%1：%2").arg(name, reason);
    case SplitProblem::ReadFailed: return QStringLiteral("读取源文件%1时出错：%2").arg(name, reason);
    case SplitProblem::WriteFailed: return QStringLiteral("写入文件%1时出错：%2").arg(name, reason);
    case SplitProblem::SourceShrank: return QStringLiteral("源文件%1在分割时变短了。").arg(name);
    case SplitProblem::Cancelled: return QStringLiteral("分割已取消。");
    case SplitProblem::CannotCreate: return QStringLiteral("无法建立文件%1：%2").arg(name, reason);
    case SplitProblem::CannotReplace: return QStringLiteral("无法替换上次分割留下的文件%1：%2").arg(name, reason);
    case SplitProblem::CannotRename: return QStringLiteral("无法把文件改名为%1：%2").arg(name, reason);
    }
    return {};
}

SplitMessage RefusalMessage(const SplitOutcome& outcome, const QString& typedNumber) {
    switch (outcome.refusal) {
    case SplitRefusal::None:
        break;
    case SplitRefusal::SourceIsFolder:
        return {{}, {QStringLiteral("%1是文件夹，不是文件。").arg(outcome.sourcePath)}};
    case SplitRefusal::SourceMissing:
        return {{}, {QStringLiteral("找不到需要分割的文件：%1").arg(outcome.sourcePath)}};
    case SplitRefusal::NumberOutOfRange:
        return {{},
                {(outcome.mode == SplitMode::BySize ? QStringLiteral("每一份的大小必须是1到%1之间的整数（单位K）。")
                                                    : QStringLiteral("份数必须是1到%1之间的整数。"))
                     .arg(kLargestPieceNumber)}};
    case SplitRefusal::SourceTooSmall:
        return {QStringLiteral("指定的文件小于100KB"), {QStringLiteral("文件这么小根本就用不着分割！")}};
    case SplitRefusal::PieceLargerThanSource:
        return {QStringLiteral("指定的文件大小小于切分块的大小"),
                {QStringLiteral("文件总长度%1KB").arg(outcome.sourceKb),
                 QStringLiteral("分割后每一块大小就要%1KB")
                     .arg(typedNumber.isNull() ? QString::number(outcome.number) : typedNumber),
                 QStringLiteral("你叫我怎么够分！")}};
    case SplitRefusal::MorePiecesThanBytes:
        return {{}, {QStringLiteral("文件只有%1字节，分不成%2份。").arg(outcome.sourceLength).arg(outcome.number)}};
    case SplitRefusal::NameNotForWindows:
        return {{},
                {QStringLiteral("文件名“%1”中有Windows文件名里不能有的字符"
                                "（控制字符或 \\ / : * ? \" < > | ），"
                                "自合并文件无法合并它。请先给文件改名再分割。")
                     .arg(outcome.sourceName)}};
    case SplitRefusal::NameOutsideGbk:
        return {{},
                {QStringLiteral("文件名“%1”中有GBK编码以外的字符，自合并文件写不出这个名字。"
                                "请先给文件改名再分割。")
                     .arg(outcome.sourceName)}};
    case SplitRefusal::NameTaken:
        return {{},
                {QStringLiteral("文件夹中已有%1，它不是上次分割%2留下的文件。为了不覆盖它，"
                                "这次没有分割。请先把它移走或改名。")
                     .arg(outcome.fileName, outcome.sourceName)}};
    }
    return {};
}

}  // namespace

SplitMessage SplitOutcomeMessage(const SplitOutcome& outcome, const QString& typedNumber) {
    switch (outcome.result) {
    case SplitOutcome::Result::Done:
        return {{}, {QStringLiteral("分割完毕！")}};
    case SplitOutcome::Result::Refused:
        return RefusalMessage(outcome, typedNumber);
    case SplitOutcome::Result::Failed:
        return {{},
                {QStringLiteral("分割没有完成。"), ProblemText(outcome),
                 QStringLiteral("这一次写出的文件都已删除。")
                     + (outcome.earlierKept ? QStringLiteral("上次分割留下的文件保持原样。") : QString())}};
    }
    return {};
}

QString SplitOutcomeReport(const SplitOutcome& done) {
    return SplitReport(done.sourceName, done.mode, done.number, done.plan);
}

}  // namespace velundo
