// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velundo {

// The titles of the classical readings, in the order of the readings list;
// the n-th title (from 0) is bound to text kReadingsFirst + n.
const QStringList& ReadingTitles();

// The text number bound to `title` (exact comparison); 0 when it is no title.
int ReadingNumber(const QString& title);

}  // namespace velundo
