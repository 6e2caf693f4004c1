// SPDX-License-Identifier: GPL-3.0-or-later
// The file split's planner and texts on arbitrary sizes, settings and names:
// the pieces of a plan must add up to the source, the merge file must be made
// for any name and known again as ours, and the report must be made.
#include "fuzz/fuzz_text.h"
#include "tools/file_split.h"
#include "tools/split_texts.h"

#include <cstdlib>

using namespace velundo;
using fuzz::Check;

namespace {

// Keep the merge file and report of one input to a size a run can afford;
// no file system names a file longer than 255 units.
constexpr qint64 kMostPieces = 5000;
constexpr qsizetype kLongestName = 255;

}  // namespace

// Settings (source length, mode, piece size or count), then the pieces: the
// source name, a typed piece number and a folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qint64 length = qint64(fuzz::TakeNumber(data, size, 7));
    const bool bySize = fuzz::TakeNumber(data, size, 1) % 2 == 0;
    const int number = int(fuzz::TakeNumber(data, size, 2) % kLargestPieceNumber) + 1;
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 3);
    const QString& name = pieces[0];

    if (const auto typed = ParsePieceNumber(pieces.size() > 1 ? pieces[1] : QString()))
        Check(*typed >= 1 && *typed <= kLargestPieceNumber);
    StripPath(name);
    JoinSourcePath(pieces.size() > 2 ? pieces[2] : QString(), name);

    SplitPlan plan;
    if (bySize && length >= qint64(number) * 1024) {
        plan = PlanBySize(length, number);
        Check(plan.pieceLength == qint64(number) * 1024);
    } else if (!bySize && length >= number) {
        plan = PlanByCount(length, number);
        Check(plan.count == number);
    } else {
        return 0;
    }
    Check(plan.count >= 1 && plan.lastLength >= 1 && plan.pieceLength >= 1);
    Check((plan.count - 1) * plan.pieceLength + plan.lastLength == length);

    if (MergeFileNameProblem(name) == MergeNameProblem::None && name.size() <= kLongestName
        && plan.count <= kMostPieces) {
        const std::optional<QByteArray> merge = EncodeGbk(MergeFileText(name, plan.count));
        Check(merge.has_value());
        Check(MergedPieceCount(name, *merge) == plan.count);
        for (const QString& line : MergeLines(name, plan.count))
            Check(line.size() <= kLongestMergeLine);
        ShownReport(SplitReport(name, bySize ? SplitMode::BySize : SplitMode::ByCount, number, plan));
    }
    return 0;
}
