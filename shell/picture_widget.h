// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace velundo {

// A picture stretched to the control's size, drawn from SVG artwork so it
// stays crisp at any scale. Reports the pointer moving over it, presses and
// clicks.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    // `artwork` is a resource path such as ":/art/return.svg".
    PictureWidget(const QString& artwork, QWidget* parent);

Q_SIGNALS:
    void mouseMoved();
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* renderer_;
    bool pressedInside_ = false;
};

// The return picture every sub-screen shows, named Image1.
PictureWidget* MakeReturnPicture(QWidget* parent, const QString& toolTip = QStringLiteral("返回"));

}  // namespace velundo
