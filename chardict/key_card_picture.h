// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace velundo {

// One Wubi key card, drawn from vector artwork so it stays crisp at any
// scale.
class KeyCardPicture : public QWidget {
    Q_OBJECT
public:
    explicit KeyCardPicture(QWidget* parent);

    // Shows the card of `letter` (a to y); any other letter shows none.
    void setLetter(QChar letter);
    QChar letter() const { return letter_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keeps the pointer's moves over a card to itself, so that they do not
    // reach the frame beneath, where they would hide the cards.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* renderer_;
    QChar letter_;
};

}  // namespace velundo
