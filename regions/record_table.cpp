// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/record_table.h"

#include "texts/string_store.h"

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
    for (QStringView line : QStringView(joined).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line.toString().toLower());
    }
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
