// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_list.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <algorithm>

namespace velundo {

namespace {

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

WordList::WordList(std::vector<QString> texts) : texts_(std::move(texts)) {
    for (size_t number = 0; number < texts_.size(); ++number) {
        const QStringView view(texts_[number]);
        qsizetype start = 0;
        while (start < view.size()) {
            qsizetype end = start;
            while (end < view.size() && !IsLineBreak(view[end]))
                ++end;
            if (end > start) {
                const qsizetype tab = view.sliced(start, end - start).indexOf(u'\t');
                lines_.push_back({int(number), int(start), int(end - start), int(tab < 0 ? end - start : tab)});
            }
            start = end + 1;
        }
    }
    byWord_.resize(lines_.size());
    for (size_t i = 0; i < byWord_.size(); ++i)
        byWord_[i] = int(i);
    std::stable_sort(byWord_.begin(), byWord_.end(),
                     [this](int a, int b) { return word(a).compare(word(b), Qt::CaseInsensitive) < 0; });
}

QStringView WordList::line(int index) const {
    const Line& l = lines_[size_t(index)];
    return QStringView(texts_[size_t(l.text)]).sliced(l.start, l.length);
}

int WordList::lineAt(int number, qsizetype position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), std::pair<int, qsizetype>(number, position),
                                        [](const std::pair<int, qsizetype>& at, const Line& l) {
                                            return at.first < l.text || (at.first == l.text && at.second < l.start);
                                        });
    return int(after - lines_.begin()) - 1;
}

std::optional<int> WordList::lineOfWord(QStringView key) const {
    const auto found = std::lower_bound(byWord_.begin(), byWord_.end(), key, [this](int line, QStringView k) {
        return word(line).compare(k, Qt::CaseInsensitive) < 0;
    });
    if (found == byWord_.end() || word(*found).compare(key, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return *found;
}

std::vector<int> WordTextNumbers() {
    if (!ResourceStore())
        return {};
    return ResourceStore()->numbersIn(catalogue::kWordsFirst, catalogue::kWordsLast);
}

WordList LoadWordList() {
    std::vector<QString> texts;
    for (int number : WordTextNumbers())
        texts.push_back(LoadResourceText(number));
    WordList list(std::move(texts));
    list.setByChinese(LoadChineseHeadwords());
    return list;
}

}  // namespace velundo
