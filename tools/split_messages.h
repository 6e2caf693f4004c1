// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/file_split.h"

#include <QString>
#include <QStringList>

namespace velundo {

// What the file split screen and velundo-cli say about a split's outcome.
struct SplitMessage {
    // What is wrong in a few words, for the two refusals that doubt the
    // user meant it ("指定的文件小于100KB"); empty for every other outcome.
    QString heading;
    QStringList lines;
};

// `typedNumber` is the piece size as the user typed it, which the refusal of
// a piece larger than the source quotes; a null text quotes the number.
SplitMessage SplitOutcomeMessage(const SplitOutcome& outcome, const QString& typedNumber = {});

// The split report of a split that is done (see SplitReport).
QString SplitOutcomeReport(const SplitOutcome& done);

}  // namespace velundo
