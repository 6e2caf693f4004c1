// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sub_screen.h"

#include "shell/look.h"
#include "shell/screen_frame.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velundo {

namespace {

std::function<void()>& ProgramEnder() {
    static std::function<void()> ender = [] { QCoreApplication::exit(0); };
    return ender;
}

}  // namespace

SubScreen::SubScreen(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      timer1_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Velundo"));
    setModal(true);
    resize(Px(kScreenWidthTwips), Px(kScreenHeightTwips));
    SetBackground(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, &SubScreen::followGeometry);
    timer1_->start();
}

void SubScreen::showModal() {
    // Centred over the owner: at the same size it covers the main window exactly.
    if (const QWidget* owner = parentWidget())
        move(owner->pos() + QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2));
    exec();
}

void SubScreen::SetProgramEnder(std::function<void()> ender) { ProgramEnder() = std::move(ender); }

void SubScreen::returnToMenu() {
    CloseReason() = kCloseReasonReturn;
    close();
}

void SubScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Start-up work runs once per opening, not on every change of the active
    // window: message boxes and other programs take the focus and give it back.
    if (!activated_) {
        activated_ = true;
        CloseReason() = kCloseReasonClose;
        activate();
    }
}

void SubScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    done(QDialog::Rejected);   // leaves the modal loop
    if (CloseReason() == kCloseReasonClose)
        ProgramEnder()();
}

void SubScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escapeReturns_)
            returnToMenu();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SubScreen::reject() {
    // QDialog would hide itself on Esc without a close event; leaving goes
    // through close() so the close reason decides.
    close();
}

void SubScreen::followGeometry() {
    QWidget* owner = parentWidget();
    if (!owner || !isVisible())
        return;
    if (owner->x() != x() || owner->y() != y())
        owner->move(x(), y());
    if (owner->height() != height() || owner->width() != width())
        owner->resize(width(), height());
}

}  // namespace velundo
