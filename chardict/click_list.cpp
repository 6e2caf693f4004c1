// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/click_list.h"

#include "chardict/character_lists.h"

#include <QKeyEvent>
#include <QStringListModel>
#include <algorithm>
#include <utility>
#include <vector>

namespace velundo {

namespace {

// A letter (ü too) or a digit typed without Ctrl, Alt or Meta.
bool IsTypedLetterOrDigit(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && (text[0].isLetter() || (text[0] >= u'0' && text[0] <= u'9'));
}

}  // namespace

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

bool ClickList::selectText(const QString& text) {
    const qsizetype row = rows_->stringList().indexOf(text);
    if (row < 0)
        return false;
    const QModelIndex index = rows_->index(int(row), 0);
    setCurrentIndex(index);
    scrollTo(index);
    return true;
}

void ClickList::keyPressEvent(QKeyEvent* event) {
    if (reportsTyping_ && IsTypedLetterOrDigit(event)) {
        Q_EMIT typed(event->text());
        return;
    }
    if (reportsTyping_ && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        Q_EMIT erased();
        return;
    }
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
