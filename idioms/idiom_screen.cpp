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

    auto* label5 = new QLabel(QStringLiteral("请输入要查询的成语或拼音"), frame);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setGeometry(TwipsRect(240, 420, 3720, 360));
    label5->setFont(SongTi(12));
    SetTextColour(label5);

    text7_ = new QLineEdit(frame);
    text7_->setObjectName(QStringLiteral("Text7"));
    text7_->setGeometry(TwipsRect(240, 840, 3720, 660));
    text7_->setFont(HeiTi(20));
    text7_->setAlignment(Qt::AlignCenter);
    text7_->setToolTip(QStringLiteral("成语的开头，或它的拼音：bbjs、bibijieshi、bi bi jie、bi3bi3"));
    SetTextColour(text7_);

    list11_ = new QListWidget(frame);
    list11_->setObjectName(QStringLiteral("List11"));
    list11_->setGeometry(TwipsRect(240, 1620, 3720, 5460));
    list11_->setFont(SongTi(12));
    list11_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one line each: the list lays out 300 rows without measuring each.
    list11_->setUniformItemSizes(true);

    command4_ = new QPushButton(QStringLiteral("返回"), frame);
    command4_->setObjectName(QStringLiteral("Command4"));
    command4_->setGeometry(TwipsRect(240, 7200, 3720, 540));
    command4_->setFont(SongTi(12));
    command4_->setAutoDefault(false);

    text9_ = new QPlainTextEdit(frame);
    text9_->setObjectName(QStringLiteral("Text9"));
    text9_->setGeometry(TwipsRect(4200, 420, 7440, 7320));
    text9_->setFrameStyle(QFrame::NoFrame);
    text9_->setReadOnly(true);
    text9_->setFont(SongTi(14));
    text9_->setTabStopDistance(2 * QFontMetricsF(text9_->font()).horizontalAdvance(QChar(0x4E00)));
    SetBoxBackground(text9_, kScreenBackground);
    SetTextColour(text9_);

    connect(text7_, &QLineEdit::textChanged, this, &IdiomScreen::text7Changed);
    // A click or a move with the keys selects a row; either shows its entry.
    connect(list11_, &QListWidget::itemSelectionChanged, this, &IdiomScreen::list11Clicked);
    connect(command4_, &QPushButton::clicked, this, &SubScreen::returnToMenu);
}

// The idiom texts are not needed again until the screen opens again: their
// pages may go.
IdiomScreen::~IdiomScreen() {
    index_.reset();
    ReleaseResourceTexts(catalogue::kIdiomsFirst, catalogue::kIdiomsLast);
}

void IdiomScreen::activate() {
    list11_->clear();
    text9_->setPlainText(IdiomHelpText(index_->recordCount()));
    text7_->clear();
    text7_->setFocus();
}

void IdiomScreen::text7Changed(const QString& text) {
    if (IsBlankInput(text)) {
        text7_->clear();   // the list keeps the rows of the last search
        return;
    }
    list11_->clear();
    list11_->addItems(index_->find(text));
}

void IdiomScreen::list11Clicked() {
    const QList<QListWidgetItem*> selected = list11_->selectedItems();
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    const QString entry = index_->entryText(selected.first()->text());
    if (!entry.isEmpty())
        text9_->setPlainText(entry);
}

SubScreen* CreateIdiomScreen(QWidget* owner) { return new IdiomScreen(owner); }

}  // namespace velundo
