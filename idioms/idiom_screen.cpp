// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/idiom_screen.h"

#include "shell/look.h"
#include "shell/screens.h"
#include "shell/twips.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velundo {

IdiomScreen::IdiomScreen(QWidget* owner)
    : SubScreen(owner),
      index_(std::make_unique<IdiomIndex>()) {
    setObjectName(QStringLiteral("成语词典"));
    setWindowTitle(QStringLiteral("成语词典"));

    auto* frame = new QGroupBox(QStringLiteral("成语词典"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect(120, 60, 11865, 7890));
    frame->setFont(HeiTi(12));
    SetTextColour(frame);

    auto* prompt = new QLabel(QStringLiteral("请输入要查询的成语或拼音"), frame);
    prompt->setObjectName(QStringLiteral("Label5"));
    prompt->setGeometry(TwipsRect(240, 420, 3720, 360));
    prompt->setFont(SongTi(12));
    SetTextColour(prompt);

    searchBox_ = new QLineEdit(frame);
    searchBox_->setObjectName(QStringLiteral("Text7"));
    searchBox_->setGeometry(TwipsRect(240, 840, 3720, 660));
    searchBox_->setFont(HeiTi(20));
    searchBox_->setAlignment(Qt::AlignCenter);
    searchBox_->setToolTip(QStringLiteral("成语的开头，或它的拼音：bbjs、bibijieshi、bi bi jie、bi3bi3"));
    SetTextColour(searchBox_);

    idiomList_ = new QListWidget(frame);
    idiomList_->setObjectName(QStringLiteral("List11"));
    idiomList_->setGeometry(TwipsRect(240, 1620, 3720, 5460));
    idiomList_->setFont(SongTi(12));
    idiomList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one line each: the list lays out 300 rows without measuring each.
    idiomList_->setUniformItemSizes(true);

    backButton_ = new QPushButton(QStringLiteral("返回"), frame);
    backButton_->setObjectName(QStringLiteral("Command4"));
    backButton_->setGeometry(TwipsRect(240, 7200, 3720, 540));
    backButton_->setFont(SongTi(12));
    backButton_->setAutoDefault(false);

    entryBox_ = new QPlainTextEdit(frame);
    entryBox_->setObjectName(QStringLiteral("Text9"));
    entryBox_->setGeometry(TwipsRect(4200, 420, 7440, 7320));
    entryBox_->setFrameStyle(QFrame::NoFrame);
    entryBox_->setReadOnly(true);
    entryBox_->setFont(SongTi(14));
    entryBox_->setTabStopDistance(2 * QFontMetricsF(entryBox_->font()).horizontalAdvance(QChar(0x4E00)));
    SetBoxBackground(entryBox_, kScreenBackground);
    SetTextColour(entryBox_);

    connect(searchBox_, &QLineEdit::textChanged, this, &IdiomScreen::onSearchEdited);
    // A click or a move with the keys selects a row; either shows its entry.
    connect(idiomList_, &QListWidget::itemSelectionChanged, this, &IdiomScreen::onIdiomChosen);
    connect(backButton_, &QPushButton::clicked, this, &SubScreen::returnToMenu);
}

// The idiom texts are not needed again until the screen opens again: their
// pages may go.
IdiomScreen::~IdiomScreen() {
    index_.reset();
    ReleaseResourceTexts(catalogue::kIdiomsFirst, catalogue::kIdiomsLast);
}

void IdiomScreen::activate() {
    idiomList_->clear();
    entryBox_->setPlainText(IdiomHelpText(index_->recordCount()));
    searchBox_->clear();
    searchBox_->setFocus();
}

void IdiomScreen::onSearchEdited(const QString& text) {
    if (IsBlankInput(text)) {
        searchBox_->clear();   // the list keeps the rows of the last search
        return;
    }
    idiomList_->clear();
    idiomList_->addItems(index_->find(text));
}

void IdiomScreen::onIdiomChosen() {
    const QList<QListWidgetItem*> selected = idiomList_->selectedItems();
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    const QString entry = index_->entryText(selected.first()->text());
    if (!entry.isEmpty())
        entryBox_->setPlainText(entry);
}

SubScreen* CreateIdiomScreen(QWidget* owner) { return new IdiomScreen(owner); }

}  // namespace velundo
