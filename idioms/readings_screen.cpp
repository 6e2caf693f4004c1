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
    : SubScreen(owner), readingBox_(new QPlainTextEdit(this)), titleBox_(new QComboBox(this)) {
    setObjectName(QStringLiteral("传统国学"));
    // A fixed border without minimize and maximize buttons.
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setFixedSize(size());

    readingBox_->setObjectName(QStringLiteral("Text1"));
    readingBox_->setGeometry(TwipsRect(0, 0, 12015, 7095));
    readingBox_->setReadOnly(true);
    readingBox_->setFont(SongTi(15));
    readingBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    readingBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    readingBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBoxBackground(readingBox_, kScreenBackground);

    auto* prompt = new QLabel(QStringLiteral("请选择篇目："), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->setGeometry(TwipsRect(480, 7380, 1800, 420));
    prompt->setFont(SongTi(12));
    SetTextColour(prompt);

    titleBox_->setObjectName(QStringLiteral("Combo1"));
    titleBox_->setGeometry(TwipsRect(2280, 7320, 4200, 480));
    titleBox_->setFont(SongTi(12));
    titleBox_->setMaxVisibleItems(ReadingTitles().size());
    titleBox_->addItems(ReadingTitles());

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);

    connect(titleBox_, &QComboBox::textActivated, this, &ReadingsScreen::onTitleChosen);
}

void ReadingsScreen::activate() {
    showReading(catalogue::kReadingsFirst);
    readingBox_->setFocus();
}

void ReadingsScreen::onTitleChosen(const QString& title) {
    if (const int number = ReadingNumber(title))
        showReading(number);
}

void ReadingsScreen::showReading(int number) {
    readingBox_->setPlainText(LoadResourceText(number));
    readingBox_->verticalScrollBar()->setValue(0);
    readingBox_->horizontalScrollBar()->setValue(0);
}

SubScreen* CreateReadingsScreen(QWidget* owner) { return new ReadingsScreen(owner); }

}  // namespace velundo
