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

namespace {

// A letter (ü too) or a digit typed without Ctrl, Alt or Meta.
bool IsTypedLetterOrDigit(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && (text[0].isLetter() || (text[0] >= u'0' && text[0] <= u'9'));
}

}  // namespace

void ClickList::keyPressEvent(QKeyEvent* event) {
    if (reportsTyping_ && IsTypedLetterOrDigit(event)) {
        Q_EMIT typed(event->text());
        return;
    }
    if (reportsTyping_ && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        Q_EMIT erased();
        return;
    }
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
