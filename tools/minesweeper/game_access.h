// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The helper's only way to the running game: find its window, read its
// memory byte by byte, and send it mouse messages. Each system has its own
// backend; tests have fakes.

#include "tools/minesweeper/game_layout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velundo::minesweeper {

struct OpenResult {
    enum Outcome {
        Opened,       // the game's window was found and its memory can be read
        NotRunning,   // no game window (or, on Windows, no process behind it)
        Failed,       // the game may run but cannot be reached; `message` says why
    };
    Outcome status = NotRunning;
    std::string message;   // UTF-8, for Failed
};

enum class StartResult { Started, NotInstalled };

class GameAccess {
public:
    virtual ~GameAccess() = default;

    // The game version this system comes with, or Unsupported when the helper
    // cannot tell. Chooses the address set the screen starts with.
    virtual GameVersion systemGameVersion() = 0;

    // Finds the game window and opens the game's process for reading. An
    // opened game stays open until closeGame().
    virtual OpenResult openGame() = 0;
    virtual void closeGame() = 0;

    // One byte of the game's memory; nothing when the read fails.
    virtual std::optional<std::uint8_t> readByte(std::uint32_t address) = 0;

    // The size of the game window's client area, from the board just read.
    // Backends that see only the outer window use it to find the cells.
    virtual void setClientSize(ClientSize) {}

    // Delivers one mouse message at a point of the client area
    // (`parameter` = x + 65536 × y) and returns once the game has it.
    virtual void sendMouseMessage(MouseMessage message, std::uint32_t parameter) = 0;

    // Puts the mouse pointer on a point of the client area.
    virtual void putPointer(int clientX, int clientY) = 0;

    // Restores the game window when minimized and brings it to the front
    // when it is not the foreground window.
    virtual void showInFront() = 0;

    // Whether the user pressed Esc (anywhere on the desktop).
    virtual bool escapePressed() = 0;

    // Starts the game when it is installed.
    virtual StartResult startGame() = 0;
};

// The backend of the system the program runs on.
std::unique_ptr<GameAccess> MakeSystemGameAccess();

}  // namespace velundo::minesweeper
