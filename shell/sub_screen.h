// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace velundo {

// How an open sub-screen went away.
enum class ScreenExit {
    Returned,   // through its return control (or Esc where the screen allows it)
    Closed,     // any other way: its close box, the session ending
};

// Every screen other than the main window. It opens modally over the main
// window, centred over it at the design size, and drags the main window along
// as it moves or changes size, so the menu reappears where the user left the
// screen. When it goes away it tells its owner how, through exited(): the
// main window shows the menu again after a return and ends the program after
// any other close.
class SubScreen : public QDialog {
    Q_OBJECT
public:
    explicit SubScreen(QWidget* owner);

    // Shows the screen modally; returns once it has unloaded.
    void showModal();

Q_SIGNALS:
    // Sent once each time the open screen goes away, before showModal() returns.
    void exited(velundo::ScreenExit how);

public Q_SLOTS:
    // The return control's action: unloads the screen as a return.
    void returnToMenu();

protected:
    // The screen's own start-up work, run once when the screen first shows.
    virtual void activate() {}

    // Makes Esc work as the return control. Screens where Esc means something
    // else turn it off.
    void setEscapeReturns(bool on) { escapeReturns_ = on; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

    // Also watches the owner: whatever moves it or changes its size while the
    // screen is open, it goes back under the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringOwnerAlong();

    bool activated_ = false;
    bool escapeReturns_ = true;
    bool returning_ = false;
};

}  // namespace velundo
