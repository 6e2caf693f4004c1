// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the helper knows of the Windows 2000/XP Minesweeper game: where its
// board sits in the game's memory and where its cells are on its window.
// Plain C++, so the same sources build for Windows and Linux.

#include <cstdint>

namespace velundo::minesweeper {

enum class GameVersion { Windows2000, WindowsXP, Unsupported };

// Fixed addresses of the game's board in its process. Each value is read as
// one byte (the low byte of the game's own number).
struct GameAddresses {
    std::uint32_t mineCount;
    std::uint32_t height;       // rows
    std::uint32_t width;        // columns
    std::uint32_t difficulty;   // 0 beginner, 1 intermediate, 2 expert, 3 custom
    std::uint32_t firstCell;    // row 0, column 0; rows are 32 bytes apart
};

// Windows2000 gives the 2000 set; any other version the XP set.
GameAddresses AddressesFor(GameVersion version);

std::uint32_t CellAddress(const GameAddresses& addresses, int row, int column);

// Cell bytes the helper acts on. Every other byte (an opened or marked cell)
// is treated as a covered cell without a mine, but never left-clicked.
inline constexpr std::uint8_t kCoveredMine = 0x8F;
inline constexpr std::uint8_t kCoveredSafe = 0x0F;

// The point clicked for a cell, in the game window's client coordinates, and
// the mouse message parameter carrying it (x low 16 bits, y high 16 bits).
struct ClickPoint {
    int x;
    int y;
    std::uint32_t parameter;
};
ClickPoint CellClickPoint(int row, int column);

// Size of the game window's client area for a board: cells of 16 pixels with
// a 12-pixel margin left, right and below, and the counters' strip of 55
// pixels above.
struct ClientSize {
    int width;
    int height;
};
ClientSize GameClientSize(int columns, int rows);

// Mouse messages the game takes, with their window message numbers.
enum class MouseMessage : std::uint32_t {
    LeftDown = 0x0201,
    LeftUp = 0x0202,
    RightDown = 0x0204,
    RightUp = 0x0205,
};

// The game version that comes with a Windows system: on the NT platform (id 2)
// version 5.0 is Windows 2000 and 5.1 Windows XP; everything else is
// unsupported. The version reads as the decimal number "major.minor".
GameVersion GameVersionForSystem(unsigned platformId, unsigned major, unsigned minor);

}  // namespace velundo::minesweeper
