// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the game's board and flagging it, marking it or playing it, cell by
// cell, through a GameAccess backend, with the results shown on a SweepView.

#include "tools/minesweeper/game_access.h"
#include "tools/minesweeper/sweep_view.h"

#include <optional>
#include <string>
#include <string_view>

namespace velundo::minesweeper {

enum class SweepMode {
    MarkSafe,    // 标记非雷区: two right clicks on every cell that is not a covered mine
    MarkMines,   // 标记雷区: a right click on every covered mine
    Auto,        // 自动扫雷: flag the mines and open the safe cells, with a delay
};

struct SweepRequest {
    GameVersion version = GameVersion::WindowsXP;   // Windows2000 or else XP addresses
    SweepMode mode = SweepMode::Auto;
    std::string delayText = "50";   // milliseconds, as typed
    bool delayChecked = true;       // 自动扫雷延时
};

enum class SweepOutcome {
    BadDelay,     // the delay was empty or out of range: nothing was done
    NotRunning,   // no game to sweep; the user was offered to start it
    Failed,       // the game could not be reached; the user was told why
    Stopped,      // stopped by Esc before the last cell
    Finished,
};

inline constexpr int kLongestDelay = 32767;

// The delay typed in milliseconds: digits only, 0 to 32767.
std::optional<int> ParseDelay(std::string_view text);

// Connects to the game, shows its header and the time estimate, and acts on
// every cell, row by row from the top left.
SweepOutcome SweepBoard(GameAccess& game, SweepView& view, const SweepRequest& request);

// Asks whether to start the game, and starts it on Yes.
void OfferToStartGame(GameAccess& game, SweepView& view);

// The game version the screen starts with. A system whose game the helper
// does not know gets an apology and the Windows 2000 addresses.
GameVersion StartUpGameVersion(GameAccess& game, SweepView& view);

// "约需要 N 秒可以完成扫雷任务。" for a board and a delay.
std::string EstimateText(int width, int height, int mines, int delay);

// The difficulty line for a difficulty byte; nothing for an unknown value.
std::optional<std::string> DifficultyText(int difficulty);

// Texts the helper shows.
inline constexpr const char* kNotRunningText = "你还没有打开扫雷";
inline constexpr const char* kNotRunningTitle = "扫雷未运行";
inline constexpr const char* kStartGameText = "现在要运行扫雷程序吗？";
inline constexpr const char* kStartGameTitle = "是否现在运行扫雷";
inline constexpr const char* kNotInstalledText =
    "没有找到扫雷程序！可能是没有安装，在控制面板的“添加/删除程序”里选择“添加/删除Windows组件(&A)”"
    "中把附件中的游戏选上，确定就可以安装好了。";
inline constexpr const char* kUnsupportedText = "对不起！本程序只能运行在Windows 2000/XP系统上面。";
inline constexpr const char* kUnsupportedTitle = "I'm Sorry!";
inline constexpr const char* kBadDelayText = "延时要在 0 到 32767 毫秒之间，请在延时框里重新输入。";
inline constexpr const char* kCannotReachTitle = "无法连接扫雷";
inline constexpr const char* kProgramTitle = "Velundo";

}  // namespace velundo::minesweeper
