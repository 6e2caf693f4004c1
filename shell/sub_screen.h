// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QTimer;

namespace velundo {

// Every screen other than the main window. It opens modally over the main
// window, centred over it at the design size, and drags the main window along
// (Timer1 copies its place and size every 50 ms) so the menu reappears where
// the user left the screen. Its return control sets the close reason "返回";
// any other close (the close box, a session ending) while the reason is still
// "关闭" ends the program.
class SubScreen : public QDialog {
    Q_OBJECT
public:
    explicit SubScreen(QWidget* owner);

    // Shows the screen modally; returns once it has unloaded.
    void showModal();

    // What ends the program when a screen is closed other than by its return
    // control. Tests replace it.
    static void SetProgramEnder(std::function<void()> ender);

public Q_SLOTS:
    // The return control's action: close reason "返回", then unload.
    void returnToMenu();

protected:
    // The screen's own start-up work, run each time the screen opens, right
    // after the close reason became "关闭".
    virtual void activate() {}

    // Makes Esc work as the return control. Screens where Esc means something
    // else turn it off.
    void setEscapeReturns(bool on) { escapeReturns_ = on; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void followGeometry();

    QTimer* timer1_;
    bool activated_ = false;
    bool escapeReturns_ = true;
};

}  // namespace velundo
