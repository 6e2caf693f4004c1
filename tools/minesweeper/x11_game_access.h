// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game on a Linux desktop: the Windows game run by Wine is an X11 window
// and a Linux process, with its image at the same addresses as on Windows.
// The window is found by its title, the process by the window's _NET_WM_PID;
// memory is read with process_vm_readv; clicks go through the XTEST extension
// at the cell's place on the screen, so the game window is brought to the
// front before anything is clicked.

#include "tools/minesweeper/game_access.h"

#include <string>

struct _XDisplay;

namespace velundo::minesweeper {

class X11GameAccess : public GameAccess {
public:
    X11GameAccess() = default;
    ~X11GameAccess() override;
    X11GameAccess(const X11GameAccess&) = delete;
    X11GameAccess& operator=(const X11GameAccess&) = delete;

    GameVersion systemGameVersion() override;
    OpenResult openGame() override;
    void closeGame() override;
    std::optional<std::uint8_t> readByte(std::uint32_t address) override;
    void setClientSize(ClientSize size) override;
    void sendMouseMessage(MouseMessage message, std::uint32_t parameter) override;
    void putPointer(int clientX, int clientY) override;
    void showInFront() override;
    bool escapePressed() override;
    StartResult startGame() override;

private:
    using Window = unsigned long;   // Xlib's XID

    struct ScreenPoint {
        int x;
        int y;
    };
    std::optional<ScreenPoint> screenPointOf(int clientX, int clientY);
    bool pointIsOnGame(const ScreenPoint& point);
    bool isInFront();
    bool isMinimized();
    void waitForButton(unsigned button, bool down);
    bool waitUntil(bool (X11GameAccess::*condition)(), int milliseconds);
    OpenResult fail(std::string message);

    _XDisplay* display_ = nullptr;
    Window root_ = 0;
    Window window_ = 0;   // the game's own window
    int pid_ = 0;
    ClientSize clientSize_{0, 0};
    unsigned buttonsDown_ = 0;         // bit per button pressed through XTEST
    bool cannotRaise_ = false;         // a covered cell stayed covered
    bool activationRefused_ = false;   // the window manager did not activate the game
};

// The folders where Wine keeps the game, and the game's file in them; empty
// when the game is not installed. `winePrefix` and `home` as in the
// environment (WINEPREFIX, HOME).
std::string InstalledGamePath(const char* winePrefix, const char* home);

// The message for a refused memory read, naming the cause.
std::string ReadRefusedMessage(int ptraceScope);

}  // namespace velundo::minesweeper
