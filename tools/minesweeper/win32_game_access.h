// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game on Windows: found by its window title, read with
// ReadProcessMemory, and clicked with mouse messages sent to its window.
// Built only for Windows.

#include "tools/minesweeper/game_access.h"

namespace velundo::minesweeper {

class Win32GameAccess : public GameAccess {
public:
    Win32GameAccess() = default;
    ~Win32GameAccess() override;
    Win32GameAccess(const Win32GameAccess&) = delete;
    Win32GameAccess& operator=(const Win32GameAccess&) = delete;

    GameVersion systemGameVersion() override;
    OpenResult openGame() override;
    void closeGame() override;
    std::optional<std::uint8_t> readByte(std::uint32_t address) override;
    void sendMouseMessage(MouseMessage message, std::uint32_t parameter) override;
    void putPointer(int clientX, int clientY) override;
    void showInFront() override;
    bool escapePressed() override;
    StartResult startGame() override;

private:
    void* window_ = nullptr;    // HWND
    void* process_ = nullptr;   // HANDLE with memory-read access
};

}  // namespace velundo::minesweeper
