// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/document_viewer_screen.h"

#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/twips.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace velundo {

namespace {

// The documents align their columns with TABs laid out for evenly spaced tab
// stops: one stop every two full-width characters (data/documents/layout.mjs).
constexpr int kTabStopCharacters = 2;

}  // namespace

DocumentViewerScreen::DocumentViewerScreen(QWidget* owner, ViewerRequest document)
    : SubScreen(owner), document_(document), text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("显示"));
    text_->setObjectName(QStringLiteral("显示文本"));
    text_->setGeometry(TwipsRect(0, 0, 12015, 7095));
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setFont(SongTi(12));
    SetBoxBackground(text_, kScreenBackground);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setTabStopDistance(kTabStopCharacters
                              * QFontMetricsF(text_->font()).horizontalAdvance(QChar(0x4E00)));

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

void DocumentViewerScreen::activate() {
    text_->setPlainText(LoadDocument(document_));
    text_->moveCursor(QTextCursor::Start);
    text_->verticalScrollBar()->setValue(0);
    text_->setFocus();
}

SubScreen* CreateDocumentViewer(QWidget* owner, ViewerRequest document) {
    return new DocumentViewerScreen(owner, document);
}

}  // namespace velundo
