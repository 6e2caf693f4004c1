// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/readings_screen.h"

#include "idioms/readings.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/twips.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace velundo {

ReadingsScreen::ReadingsScreen(QWidget* owner)
    : SubScreen(owner), text1_(new QPlainTextEdit(this)), combo1_(new QComboBox(this)) {
    setObjectName(QStringLiteral("传统国学"));
    // A fixed border without minimize and maximize buttons.
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setFixedSize(size());

    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(TwipsRect(0, 0, 12015, 7095));
    text1_->setReadOnly(true);
    text1_->setFont(SongTi(15));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBoxBackground(text1_, kScreenBackground);

    auto* label1 = new QLabel(QStringLiteral("请选择篇目："), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(TwipsRect(480, 7380, 1800, 420));
    label1->setFont(SongTi(12));
    SetTextColour(label1);

    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(TwipsRect(2280, 7320, 4200, 480));
    combo1_->setFont(SongTi(12));
    combo1_->setMaxVisibleItems(ReadingTitles().size());
    combo1_->addItems(ReadingTitles());

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);

    connect(combo1_, &QComboBox::textActivated, this, &ReadingsScreen::combo1Clicked);
}

void ReadingsScreen::activate() {
    showReading(catalogue::kReadingsFirst);
    text1_->setFocus();
}

void ReadingsScreen::combo1Clicked(const QString& title) {
    if (const int number = ReadingNumber(title))
        showReading(number);
}

void ReadingsScreen::showReading(int number) {
    text1_->setPlainText(LoadResourceText(number));
    text1_->verticalScrollBar()->setValue(0);
    text1_->horizontalScrollBar()->setValue(0);
}

SubScreen* CreateReadingsScreen(QWidget* owner) { return new ReadingsScreen(owner); }

}  // namespace velundo
