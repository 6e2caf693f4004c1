// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace velundo {

// The files an earlier split of one source left in its folder, which a new
// split of the same source may replace: the pieces its merge file names when
// that file is exactly what a split writes, else the unbroken run of pieces
// 1, 2, … Only plain files count: never a link, never the source itself (nor
// a file the source links to).
struct EarlierSplit {
    QStringList pieces;        // file names in the folder
    bool mergeFile = false;    // whether the merge file is ours to replace
};

// `folder` ends in a separator (or is empty for the current folder).
EarlierSplit FindEarlierSplit(const QString& folder, const QString& sourceName);

// The first of `names` that is taken in `folder` (by a file, folder or link,
// even a broken one) and is not one of `replaceable`; empty when none is.
QString FirstTakenName(const QString& folder, const QStringList& names, const QStringList& replaceable);

// The path as the standard library takes it.
std::filesystem::path FileSystemPath(const QString& path);

}  // namespace velundo
