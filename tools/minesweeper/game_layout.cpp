// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/game_layout.h"

#include <string>

namespace velundo::minesweeper {

GameAddresses AddressesFor(GameVersion version) {
    if (version == GameVersion::Windows2000)
        return {0x010052C4, 0x010052C8, 0x010052CC, 0x010052C0, 0x01005721};
    return {0x01005330, 0x01005338, 0x01005334, 0x010056A0, 0x01005361};
}

std::uint32_t CellAddress(const GameAddresses& addresses, int row, int column) {
    return addresses.firstCell + 32u * static_cast<std::uint32_t>(row)
           + static_cast<std::uint32_t>(column);
}

ClickPoint CellClickPoint(int row, int column) {
    const int x = 16 * column + 20;
    const int y = 16 * row + 60;
    return {x, y, static_cast<std::uint32_t>(x) + 65536u * static_cast<std::uint32_t>(y)};
}

ClientSize GameClientSize(int columns, int rows) { return {16 * columns + 24, 16 * rows + 67}; }

GameVersion GameVersionForSystem(unsigned platformId, unsigned major, unsigned minor) {
    constexpr unsigned kNtPlatform = 2;
    if (platformId != kNtPlatform || major != 5)
        return GameVersion::Unsupported;
    // "5." followed by the minor number, read as a decimal: 5.1 and 5.10 are
    // the same number.
    std::string fraction = std::to_string(minor);
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    if (fraction == "0")
        return GameVersion::Windows2000;
    if (fraction == "1")
        return GameVersion::WindowsXP;
    return GameVersion::Unsupported;
}

}  // namespace velundo::minesweeper
