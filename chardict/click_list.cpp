// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/click_list.h"

#include "chardict/character_lists.h"

#include <QKeyEvent>

namespace velundo {

ClickList::ClickList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &ClickList::clicked);
}

QString ClickList::selectedText() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void ClickList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        Q_EMIT clicked();
}

SyllableItem::SyllableItem(const QString& syllable)
    : QListWidgetItem(syllable), key_(PinyinSortKey(syllable)) {}

bool SyllableItem::operator<(const QListWidgetItem& other) const {
    if (const auto* syllable = dynamic_cast<const SyllableItem*>(&other))
        return key_ < syllable->key_;
    return QListWidgetItem::operator<(other);
}

}  // namespace velundo
