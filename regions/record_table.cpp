// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/record_table.h"

#include "texts/string_store.h"
#include "texts/text_rules.h"

namespace velundo {

RecordTable RecordTable::FromTexts(int first, int last) {
    QString joined;
    const std::vector<int> numbers = ResourceStore() ? ResourceStore()->numbersIn(first, last) : std::vector<int>{};
    for (int number : numbers) {
        // The line feed keeps an unterminated last line apart from the next text.
        joined += u'\n';
        joined += LoadResourceText(number);
    }
    QStringList lines;
    ForEachLine(joined, [&](QStringView line) {
        if (!line.isEmpty())
            lines.append(FoldCase(line));
    });
    return RecordTable(std::move(lines));
}

QStringList RecordTable::select(const std::function<bool(const QString&)>& matches) const {
    QStringList found;
    for (const QString& line : lines_) {
        if (matches(line))
            found.append(line);
    }
    return found;
}

}  // namespace velundo
