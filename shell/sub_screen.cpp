// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sub_screen.h"

#include "shell/look.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace velundo {

SubScreen::SubScreen(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Velundo"));
    setModal(true);
    resize(Px(kScreenWidthTwips), Px(kScreenHeightTwips));
    SetBackground(this);
}

void SubScreen::showModal() {
    // Centred over the owner: at the same size it covers the main window exactly.
    if (const QWidget* owner = parentWidget())
        move(owner->pos() + QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2));
    exec();
}

void SubScreen::returnToMenu() {
    returning_ = true;
    close();
}

void SubScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Start-up work runs once per opening, not on every change of the active
    // window: message boxes and other programs take the focus and give it back.
    if (!activated_) {
        activated_ = true;
        // Watched from here on rather than from the constructor, so that the
        // screens' own filters never see the owner before they are built.
        if (QWidget* owner = parentWidget())
            owner->installEventFilter(this);
        activate();
    }
    bringOwnerAlong();
}

void SubScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    const bool wasOpen = isVisible();
    done(QDialog::Rejected);   // leaves the modal loop
    const ScreenExit how = returning_ ? ScreenExit::Returned : ScreenExit::Closed;
    returning_ = false;
    if (wasOpen)
        Q_EMIT exited(how);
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

void SubScreen::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    bringOwnerAlong();
}

void SubScreen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    bringOwnerAlong();
}

void SubScreen::reject() {
    // QDialog would hide itself on Esc without a close event; leaving goes
    // through close() so that the owner hears how the screen went away.
    close();
}

bool SubScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        bringOwnerAlong();
    return QDialog::eventFilter(watched, event);
}

void SubScreen::bringOwnerAlong() {
    QWidget* owner = parentWidget();
    if (!owner || !isVisible())
        return;
    if (owner->pos() != pos())
        owner->move(pos());
    if (owner->size() != size())
        owner->resize(size());
}

}  // namespace velundo
