// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/sweep_board.h"

#include <cstdint>

namespace velundo::minesweeper {

namespace {

// The board's header as read; a failed read counts as 0.
struct BoardHeader {
    int mines = 0;
    int width = 0;
    int height = 0;
};

BoardHeader ReadHeader(GameAccess& game, SweepView& view, const GameAddresses& at) {
    BoardHeader header;
    // Each value that cannot be read leaves its display as it was.
    if (const auto mines = game.readByte(at.mineCount)) {
        header.mines = *mines;
        view.setCaption("共有雷数 " + std::to_string(header.mines) + " 个");
    }
    if (const auto width = game.readByte(at.width)) {
        header.width = *width;
        view.setWidthText("雷区宽度 " + std::to_string(header.width));
    }
    if (const auto height = game.readByte(at.height)) {
        header.height = *height;
        view.setHeightText("雷区高度 " + std::to_string(header.height));
    }
    if (const auto difficulty = game.readByte(at.difficulty)) {
        if (const auto text = DifficultyText(*difficulty))
            view.setDifficultyText(*text);
    } else {
        view.setDifficultyText(*DifficultyText(0));
    }
    return header;
}

// Clicks a cell: the button's down message, then its up message.
void Click(GameAccess& game, MouseMessage down, MouseMessage up, const ClickPoint& point) {
    game.sendMouseMessage(down, point.parameter);
    game.sendMouseMessage(up, point.parameter);
}

void RightClick(GameAccess& game, const ClickPoint& point) {
    Click(game, MouseMessage::RightDown, MouseMessage::RightUp, point);
}

void LeftClick(GameAccess& game, const ClickPoint& point) {
    Click(game, MouseMessage::LeftDown, MouseMessage::LeftUp, point);
}

// An automatic click waits first and lets the screen breathe, then shows the
// user where it clicks by putting the pointer there.
void PrepareAutomaticClick(GameAccess& game, SweepView& view, int delay, const ClickPoint& point) {
    view.wait(delay);
    view.processEvents();
    game.putPointer(point.x, point.y);
}

void ActOnCell(GameAccess& game, SweepView& view, const SweepRequest& request, int delay,
               std::uint8_t cell, const ClickPoint& point) {
    if (cell == kCoveredMine) {
        switch (request.mode) {
        case SweepMode::MarkMines: RightClick(game, point); break;
        case SweepMode::Auto:
            PrepareAutomaticClick(game, view, delay, point);
            RightClick(game, point);
            break;
        case SweepMode::MarkSafe: break;
        }
        return;
    }
    switch (request.mode) {
    case SweepMode::Auto:
        // Safe cells are opened only while the delay box is checked.
        if (!request.delayChecked)
            break;
        game.showInFront();
        if (cell == kCoveredSafe) {
            PrepareAutomaticClick(game, view, delay, point);
            LeftClick(game, point);
        }
        break;
    case SweepMode::MarkSafe:
        RightClick(game, point);
        RightClick(game, point);
        break;
    case SweepMode::MarkMines: break;
    }
}

}  // namespace

std::optional<int> ParseDelay(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLongestDelay)
            return std::nullopt;
    }
    return value;
}

std::string EstimateText(int width, int height, int mines, int delay) {
    const std::int64_t cells = static_cast<std::int64_t>(width) * height - mines;
    const std::int64_t seconds = cells * delay / 1000 + 1;
    return "约需要 " + std::to_string(seconds) + " 秒可以完成扫雷任务。";
}

std::optional<std::string> DifficultyText(int difficulty) {
    switch (difficulty) {
    case 0: return "模式：初级";
    case 1: return "模式：中级";
    case 2: return "模式：高级";
    case 3: return "模式：自定义";
    default: return std::nullopt;
    }
}

SweepOutcome SweepBoard(GameAccess& game, SweepView& view, const SweepRequest& request) {
    const std::optional<int> delay = ParseDelay(request.delayText);
    if (!delay) {
        view.showMessage(kBadDelayText, kProgramTitle, MessageIcon::Information);
        return SweepOutcome::BadDelay;
    }
    const GameAddresses at =
        AddressesFor(request.version == GameVersion::Windows2000 ? GameVersion::Windows2000
                                                                 : GameVersion::WindowsXP);

    const OpenResult opened = game.openGame();
    if (opened.status == OpenResult::NotRunning) {
        view.showMessage(kNotRunningText, kNotRunningTitle, MessageIcon::Information);
        OfferToStartGame(game, view);
        return SweepOutcome::NotRunning;
    }
    if (opened.status == OpenResult::Failed) {
        view.showMessage(opened.message, kCannotReachTitle, MessageIcon::Exclamation);
        return SweepOutcome::Failed;
    }

    const BoardHeader header = ReadHeader(game, view, at);
    view.setEstimateText(EstimateText(header.width, header.height, header.mines, *delay));
    game.setClientSize(GameClientSize(header.width, header.height));

    // The game may change under us: each cell is read just before it is acted on.
    for (int row = 0; row < header.height; ++row) {
        for (int column = 0; column < header.width; ++column) {
            if (game.escapePressed() || view.stopRequested()) {
                game.closeGame();
                return SweepOutcome::Stopped;
            }
            const auto cell = game.readByte(CellAddress(at, row, column));
            if (!cell)
                continue;
            ActOnCell(game, view, request, *delay, *cell, CellClickPoint(row, column));
        }
    }
    game.closeGame();
    return SweepOutcome::Finished;
}

void OfferToStartGame(GameAccess& game, SweepView& view) {
    if (!view.askYesNo(kStartGameText, kStartGameTitle))
        return;
    if (game.startGame() == StartResult::NotInstalled)
        view.showMessage(kNotInstalledText, kProgramTitle, MessageIcon::Information);
}

GameVersion StartUpGameVersion(GameAccess& game, SweepView& view) {
    const GameVersion version = game.systemGameVersion();
    if (version != GameVersion::Unsupported)
        return version;
    view.showMessage(kUnsupportedText, kUnsupportedTitle, MessageIcon::Information);
    return GameVersion::Windows2000;
}

}  // namespace velundo::minesweeper
