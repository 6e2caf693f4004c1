// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/chinese_headwords.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"

#include <QList>
#include <algorithm>

namespace velundo {

namespace {

QStringView ChineseWordOf(QStringView line) {
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.first(tab);
}

}  // namespace

ChineseHeadwords::ChineseHeadwords(std::vector<QString> texts) : texts_(std::move(texts)) {
    for (const QString& text : texts_) {
        ForEachLine(text, [this](QStringView line) {
            if (line.contains(u'\t'))
                lines_.push_back(line);
        });
    }
    // The texts come sorted; a store put together otherwise still searches right.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](QStringView a, QStringView b) { return ChineseWordOf(a) < ChineseWordOf(b); });
}

std::vector<QStringView> ChineseHeadwords::find(QStringView chinese, int limit) const {
    std::vector<QStringView> words;
    if (chinese.isEmpty())
        return words;
    const auto first = std::lower_bound(lines_.begin(), lines_.end(), chinese,
                                        [](QStringView line, QStringView key) { return ChineseWordOf(line) < key; });
    // The word itself sorts first among the words that begin with it.
    for (auto it = first; it != lines_.end() && ChineseWordOf(*it).startsWith(chinese); ++it) {
        const QList<QStringView> fields = it->split(u'\t');
        for (qsizetype i = 1; i < fields.size(); ++i) {
            if (std::find(words.begin(), words.end(), fields[i]) != words.end())
                continue;
            if (int(words.size()) == limit)
                return words;
            words.push_back(fields[i]);
        }
    }
    return words;
}

ChineseHeadwords LoadChineseHeadwords() {
    std::vector<QString> texts;
    if (ResourceStore()) {
        for (int number : ResourceStore()->numbersIn(catalogue::kWordsByChineseFirst, catalogue::kWordsByChineseLast))
            texts.push_back(LoadResourceText(number));
    }
    return ChineseHeadwords(std::move(texts));
}

}  // namespace velundo
