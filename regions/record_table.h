// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velundo {

// The record lines of a data set stored over several texts: the texts present
// in a range of numbers, in number order, one record a line (CR LF between
// lines; a text may or may not end with one), folded to lower case so that
// searches fold only the key.
class RecordTable {
public:
    RecordTable() = default;
    explicit RecordTable(QStringList lines) : lines_(std::move(lines)) {}

    // Reads the texts present in [first, last] of the program's store.
    static RecordTable FromTexts(int first, int last);

    const QStringList& lines() const { return lines_; }
    qsizetype size() const { return lines_.size(); }

    // The lines for which `matches` holds, in table order.
    QStringList select(const std::function<bool(const QString&)>& matches) const;

private:
    QStringList lines_;
};

}  // namespace velundo
