// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/sweep_board.h"

#include "tests/minesweeper/sweep_fakes.h"

#include <gtest/gtest.h>

using namespace velundo::minesweeper;
using namespace velundo::minesweeper::testing;

namespace {

// Mouse messages as the fake writes them.
const std::string kLeftDown = "message 201 ";
const std::string kLeftUp = "message 202 ";
const std::string kRightDown = "message 204 ";
const std::string kRightUp = "message 205 ";

Timeline RightClick(const std::string& at) { return {kRightDown + at, kRightUp + at}; }

Timeline operator+(Timeline a, const Timeline& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SweepBoardTest : public ::testing::Test {
protected:
    Timeline timeline;
    FakeGame game{timeline};
    FakeView view{timeline};

    // A 2 × 3 board: a mine, a covered safe cell, an opened "1";
    // an opened empty cell, a flagged mine, a mine.
    void putSmallBoard(GameVersion version = GameVersion::WindowsXP) {
        game.putBoard(version, {"*.\x41", "\x40\x8E*"}, 0, 3);
    }

    SweepOutcome sweep(SweepMode mode, bool delayChecked = true, std::string delay = "50",
                       GameVersion version = GameVersion::WindowsXP) {
        return SweepBoard(game, view, {version, mode, std::move(delay), delayChecked});
    }
};

TEST_F(SweepBoardTest, MarkingMinesRightClicksEachCoveredMineOnly) {
    putSmallBoard();
    EXPECT_EQ(sweep(SweepMode::MarkMines), SweepOutcome::Finished);
    EXPECT_EQ(Only(timeline, {"message", "pointer", "wait", "front"}),
              RightClick("20,60") + RightClick("52,76"));
}

TEST_F(SweepBoardTest, MarkingSafeCellsRightClicksEveryOtherCellTwiceOpenedOnesToo) {
    putSmallBoard();
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Finished);
    Timeline expected;
    for (const std::string at : {"36,60", "52,60", "20,76", "36,76"})
        expected = expected + RightClick(at) + RightClick(at);
    EXPECT_EQ(Only(timeline, {"message", "pointer", "wait", "front"}), expected);
}

TEST_F(SweepBoardTest, PlayingWaitsBeforeEachClickAndOpensOnlyCoveredSafeCells) {
    putSmallBoard();
    EXPECT_EQ(sweep(SweepMode::Auto, true, "7"), SweepOutcome::Finished);
    const Timeline expected =
        Timeline{"wait 7", "events", "pointer 20,60"} + RightClick("20,60")
        + Timeline{"front",          "wait 7", "events", "pointer 36,60", kLeftDown + "36,60",
                   kLeftUp + "36,60"}
        + Timeline{"front", "front", "front"} + Timeline{"wait 7", "events", "pointer 52,76"}
        + RightClick("52,76");
    EXPECT_EQ(Only(timeline, {"message", "pointer", "wait", "events", "front"}), expected);
}

TEST_F(SweepBoardTest, PlayingWithoutTheDelayBoxFlagsMinesButOpensNothing) {
    putSmallBoard();
    EXPECT_EQ(sweep(SweepMode::Auto, false, "7"), SweepOutcome::Finished);
    EXPECT_EQ(Only(timeline, {"message", "pointer", "wait", "events", "front"}),
              (Timeline{"wait 7", "events", "pointer 20,60"} + RightClick("20,60")
               + Timeline{"wait 7", "events", "pointer 52,76"} + RightClick("52,76")));
}

TEST_F(SweepBoardTest, ShowsTheHeaderAndTheEstimateThenReleasesTheGame) {
    game.putBoard(GameVersion::WindowsXP, std::vector<std::string>(16, std::string(30, '.')), 2,
                  99);
    EXPECT_EQ(sweep(SweepMode::MarkMines), SweepOutcome::Finished);
    EXPECT_EQ(view.caption, "共有雷数 99 个");
    EXPECT_EQ(view.widthText, "雷区宽度 30");
    EXPECT_EQ(view.heightText, "雷区高度 16");
    EXPECT_EQ(view.difficultyText, "模式：高级");
    EXPECT_EQ(view.estimateText, "约需要 20 秒可以完成扫雷任务。");
    EXPECT_EQ(Only(timeline, {"open", "client", "close"}),
              (Timeline{"open", "client 504x323", "close"}));
    // Header first, in order: mines, width, height, difficulty.
    EXPECT_EQ(Timeline(timeline.begin() + 1, timeline.begin() + 5),
              (Timeline{"read 1005330", "read 1005334", "read 1005338", "read 10056A0"}));
}

TEST_F(SweepBoardTest, UsesTheAddressesOfTheChosenVersion) {
    putSmallBoard(GameVersion::Windows2000);
    EXPECT_EQ(sweep(SweepMode::MarkMines, true, "50", GameVersion::Windows2000),
              SweepOutcome::Finished);
    EXPECT_EQ(view.caption, "共有雷数 3 个");
    EXPECT_EQ(
        Only(timeline, {"read"}),
        (Timeline{"read 10052C4", "read 10052CC", "read 10052C8", "read 10052C0", "read 1005721",
                  "read 1005722", "read 1005723", "read 1005741", "read 1005742", "read 1005743"}));
    EXPECT_EQ(Only(timeline, {"message 204"}),
              (Timeline{kRightDown + "20,60", kRightDown + "52,76"}));
}

TEST_F(SweepBoardTest, DifficultyLabel) {
    struct Case {
        int difficulty;
        std::string expected;
    };
    for (const Case& c : {Case{0, "模式：初级"}, Case{1, "模式：中级"}, Case{2, "模式：高级"},
                          Case{3, "模式：自定义"}, Case{4, "before"}, Case{255, "before"}}) {
        Timeline lines;
        FakeGame board(lines);
        FakeView shown(lines);
        board.putBoard(GameVersion::WindowsXP, {"."}, c.difficulty, 0);
        shown.difficultyText = "before";
        SweepBoard(board, shown, {GameVersion::WindowsXP, SweepMode::MarkMines, "50", true});
        EXPECT_EQ(shown.difficultyText, c.expected) << c.difficulty;
    }
}

TEST_F(SweepBoardTest, FailedHeaderReadsLeaveTheirDisplaysAndCountAsZero) {
    putSmallBoard();
    const GameAddresses at = AddressesFor(GameVersion::WindowsXP);
    game.failingReads = {at.mineCount, at.difficulty, at.height};
    view.caption = "old caption";
    view.difficultyText = "old";
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Finished);
    EXPECT_EQ(view.caption, "old caption");
    EXPECT_EQ(view.widthText, "雷区宽度 3");
    EXPECT_EQ(view.heightText, "");
    EXPECT_EQ(view.difficultyText, "模式：初级");
    // Height 0: no cell is visited; mines 0 in the estimate: 0 × 3 − 0.
    EXPECT_EQ(view.estimateText, "约需要 1 秒可以完成扫雷任务。");
    EXPECT_EQ(Only(timeline, {"read"}).size(), 4u);
    EXPECT_TRUE(Only(timeline, {"message"}).empty());
}

TEST_F(SweepBoardTest, MineCountAbove255ShowsItsLowByte) {
    game.putBoard(GameVersion::WindowsXP, {"."}, 3, 300);
    sweep(SweepMode::MarkMines);
    EXPECT_EQ(view.caption, "共有雷数 44 个");
}

TEST_F(SweepBoardTest, FailedCellReadsAreSkipped) {
    putSmallBoard();
    const GameAddresses at = AddressesFor(GameVersion::WindowsXP);
    game.failingReads = {CellAddress(at, 0, 0), CellAddress(at, 0, 1)};
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Finished);
    Timeline expected;
    for (const std::string at : {"52,60", "20,76", "36,76"})
        expected = expected + RightClick(at) + RightClick(at);
    EXPECT_EQ(Only(timeline, {"message"}), expected);
}

TEST_F(SweepBoardTest, HeightDrivesTheOuterLoopAndWidthTheInner) {
    game.putBoard(GameVersion::WindowsXP, std::vector<std::string>(9, std::string(30, '.')), 3, 0);
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Finished);
    Timeline expected;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 30; ++column)
            expected.push_back(
                "read " + Hex(CellAddress(AddressesFor(GameVersion::WindowsXP), row, column)));
    Timeline cellReads = Only(timeline, {"read"});
    cellReads.erase(cellReads.begin(), cellReads.begin() + 4);   // the header
    EXPECT_EQ(cellReads, expected);
    EXPECT_EQ(Only(timeline, {"message"}).size(), 270u * 4);
}

TEST_F(SweepBoardTest, EscStopsBeforeTheNextCellIsRead) {
    putSmallBoard();
    game.escapeAfterChecks = 2;   // pressed after the second cell
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Stopped);
    EXPECT_EQ(Only(timeline, {"read 100536", "message", "close"}),
              (Timeline{"read 1005361", "read 1005362"} + RightClick("36,60") + RightClick("36,60")
               + Timeline{"close"}));
    EXPECT_TRUE(Only(timeline, {"message box"}).empty());
}

TEST_F(SweepBoardTest, LeavingTheScreenStopsLikeEsc) {
    putSmallBoard();
    view.stop = [] { return true; };
    EXPECT_EQ(sweep(SweepMode::Auto), SweepOutcome::Stopped);
    EXPECT_EQ(Only(timeline, {"read 100536", "message", "close"}), Timeline{"close"});
}

TEST_F(SweepBoardTest, EmptyOrOverlongDelayIsRefusedBeforeTouchingTheGame) {
    putSmallBoard();
    for (const char* delay : {"", "32768", "1000000", "5x"}) {
        timeline.clear();
        EXPECT_EQ(sweep(SweepMode::MarkMines, true, delay), SweepOutcome::BadDelay) << delay;
        EXPECT_EQ(timeline,
                  Timeline{std::string("message box Velundo: ") + kBadDelayText + " (i)"});
    }
}

TEST_F(SweepBoardTest, NoGameRunningOffersToStartIt) {
    game.openResult = {OpenResult::NotRunning, {}};
    view.answerYes = false;
    EXPECT_EQ(sweep(SweepMode::Auto), SweepOutcome::NotRunning);
    EXPECT_EQ(timeline, (Timeline{"open", "message box 扫雷未运行: 你还没有打开扫雷 (i)",
                                  "ask 是否现在运行扫雷: 现在要运行扫雷程序吗？"}));

    timeline.clear();
    view.answerYes = true;
    sweep(SweepMode::Auto);
    EXPECT_EQ(Only(timeline, {"start", "message box Velundo"}), Timeline{"start"});

    timeline.clear();
    game.startResult = StartResult::NotInstalled;
    sweep(SweepMode::Auto);
    EXPECT_EQ(
        Only(timeline, {"start", "message box Velundo"}),
        (Timeline{"start", std::string("message box Velundo: ") + kNotInstalledText + " (i)"}));
}

TEST_F(SweepBoardTest, GameThatCannotBeReachedIsExplained) {
    game.openResult = {OpenResult::Failed, "读不到"};
    EXPECT_EQ(sweep(SweepMode::Auto), SweepOutcome::Failed);
    EXPECT_EQ(timeline, (Timeline{"open", "message box 无法连接扫雷: 读不到 (!)"}));
}

TEST(StartUpGameVersion, ApologisesForUnknownSystemsAndStartsWithWindows2000) {
    Timeline timeline;
    FakeGame game(timeline);
    FakeView view(timeline);
    game.version = GameVersion::WindowsXP;
    EXPECT_EQ(StartUpGameVersion(game, view), GameVersion::WindowsXP);
    EXPECT_TRUE(timeline.empty());
    game.version = GameVersion::Unsupported;
    EXPECT_EQ(StartUpGameVersion(game, view), GameVersion::Windows2000);
    EXPECT_EQ(
        timeline,
        Timeline{"message box I'm Sorry!: 对不起！本程序只能运行在Windows 2000/XP系统上面。 (i)"});
}

}  // namespace
