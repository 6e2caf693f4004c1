// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace velundo {

PictureWidget::PictureWidget(const QString& artwork, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(artwork, this)) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, rect());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressedInside_ = event->button() == Qt::LeftButton;
    Q_EMIT pressed(event->button());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = pressedInside_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (click)
        Q_EMIT clicked();
}

PictureWidget* MakeReturnPicture(QWidget* parent, const QString& toolTip) {
    auto* picture = new PictureWidget(QStringLiteral(":/art/return.svg"), parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setToolTip(toolTip);
    return picture;
}

}  // namespace velundo
