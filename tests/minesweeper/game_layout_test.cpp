// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/game_layout.h"
#include "tools/minesweeper/sweep_board.h"

#include <gtest/gtest.h>

using namespace velundo::minesweeper;

TEST(CellClickPoint, IsTheCellsMiddleWithXLowAndYHigh) {
    struct Case {
        int row, column, x, y;
    };
    for (const Case& c : {Case{0, 0, 20, 60}, Case{0, 1, 36, 60}, Case{1, 0, 20, 76},
                          Case{15, 29, 484, 300}, Case{23, 29, 484, 428}}) {
        const ClickPoint point = CellClickPoint(c.row, c.column);
        EXPECT_EQ(point.x, c.x) << c.row << "," << c.column;
        EXPECT_EQ(point.y, c.y) << c.row << "," << c.column;
        EXPECT_EQ(point.parameter, static_cast<std::uint32_t>(c.x + 65536 * c.y));
    }
}

TEST(CellAddress, RowsAreThirtyTwoBytesApart) {
    EXPECT_EQ(CellAddress(AddressesFor(GameVersion::WindowsXP), 0, 0), 0x01005361u);
    EXPECT_EQ(CellAddress(AddressesFor(GameVersion::WindowsXP), 2, 3), 0x01005361u + 64 + 3);
    EXPECT_EQ(CellAddress(AddressesFor(GameVersion::Windows2000), 1, 29), 0x01005721u + 32 + 29);
}

TEST(GameVersionForSystem, KnowsWindows2000AndXpOnTheNtPlatformOnly) {
    struct Case {
        unsigned platform, major, minor;
        GameVersion expected;
    };
    for (const Case& c : {
             Case{2, 5, 0, GameVersion::Windows2000},
             Case{2, 5, 1, GameVersion::WindowsXP},
             Case{2, 5, 10, GameVersion::WindowsXP},    // "5.10" reads as 5.1
             Case{2, 5, 2, GameVersion::Unsupported},   // Server 2003, XP x64
             Case{2, 6, 1, GameVersion::Unsupported},
             Case{2, 10, 0, GameVersion::Unsupported},
             Case{2, 4, 0, GameVersion::Unsupported},
             Case{1, 4, 10, GameVersion::Unsupported},   // Windows 98
             Case{1, 5, 0, GameVersion::Unsupported},
         }) {
        EXPECT_EQ(GameVersionForSystem(c.platform, c.major, c.minor), c.expected)
            << c.platform << " " << c.major << "." << c.minor;
    }
}

TEST(ParseDelay, TakesDigitsUpTo32767) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    for (const Case& c : {
             Case{"50", 50},
             Case{"0", 0},
             Case{"32767", 32767},
             Case{"000050", 50},
             Case{"", std::nullopt},
             Case{"32768", std::nullopt},
             Case{"99999999999999999999999", std::nullopt},
             Case{" 5", std::nullopt},
             Case{"5a", std::nullopt},
             Case{"-1", std::nullopt},
             Case{"五十", std::nullopt},
         }) {
        EXPECT_EQ(ParseDelay(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(EstimateText, DropsTheFractionAndAddsOne) {
    EXPECT_EQ(EstimateText(30, 16, 99, 50), "约需要 20 秒可以完成扫雷任务。");
    EXPECT_EQ(EstimateText(9, 9, 10, 0), "约需要 1 秒可以完成扫雷任务。");
    EXPECT_EQ(EstimateText(0, 0, 0, 50), "约需要 1 秒可以完成扫雷任务。");
    // The largest board with the longest delay does not overflow.
    EXPECT_EQ(EstimateText(30, 24, 0, 32767), "约需要 23593 秒可以完成扫雷任务。");
    EXPECT_EQ(EstimateText(255, 255, 0, 32767), "约需要 2130675 秒可以完成扫雷任务。");
}
