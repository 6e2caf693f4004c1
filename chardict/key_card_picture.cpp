// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/key_card_picture.h"

#include "chardict/wubi_keys.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace velundo {

KeyCardPicture::KeyCardPicture(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setMouseTracking(true);
}

void KeyCardPicture::setLetter(QChar letter) {
    if (letter == letter_)
        return;
    letter_ = letter;
    const std::optional<WubiKey> key = FindWubiKey(letter);
    renderer_->load(key ? WubiKeyCardSvg(*key).toUtf8() : QByteArray());
    update();
}

void KeyCardPicture::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void KeyCardPicture::paintEvent(QPaintEvent*) {
    if (!renderer_->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer_->render(&painter, rect());
}

}  // namespace velundo
