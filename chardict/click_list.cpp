// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/click_list.h"

#include "chardict/character_lists.h"

#include <QKeyEvent>
#include <QStringListModel>
#include <algorithm>
#include <utility>
#include <vector>

namespace velundo {

ClickList::ClickList(QWidget* parent) : QListView(parent), rows_(new QStringListModel(this)) {
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT clicked(); });
}

void ClickList::setTexts(const QStringList& texts) { rows_->setStringList(texts); }

QStringList ClickList::texts() const { return rows_->stringList(); }

QString ClickList::selectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void ClickList::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex().row();
    QListView::keyPressEvent(event);
    if (currentIndex().row() != before)
        Q_EMIT clicked();
}

QStringList SortedByPinyin(QStringList syllables) {
    std::vector<std::pair<QString, QString>> keyed;   // sort key, syllable
    keyed.reserve(size_t(syllables.size()));
    for (QString& syllable : syllables)
        keyed.emplace_back(PinyinSortKey(syllable), std::move(syllable));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (auto& [key, syllable] : keyed)
        sorted.append(std::move(syllable));
    return sorted;
}

QStringList SortedAsText(QStringList texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return texts;
}

}  // namespace velundo
