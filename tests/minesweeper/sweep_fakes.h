// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game and a screen made of plain data, for testing sweeps without a game.
// Both write what is done to them, in order, to one shared timeline.

#include "tools/minesweeper/game_access.h"
#include "tools/minesweeper/sweep_view.h"

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velundo::minesweeper::testing {

using Timeline = std::vector<std::string>;

inline std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// The entries of a timeline that start with one of `kinds`.
inline Timeline Only(const Timeline& timeline, std::initializer_list<std::string> kinds) {
    Timeline kept;
    for (const std::string& entry : timeline) {
        for (const std::string& kind : kinds) {
            if (entry.rfind(kind, 0) == 0) {
                kept.push_back(entry);
                break;
            }
        }
    }
    return kept;
}

class FakeGame : public GameAccess {
public:
    explicit FakeGame(Timeline& timeline) : timeline_(timeline) {}

    // What the game answers.
    GameVersion version = GameVersion::WindowsXP;
    OpenResult openResult{OpenResult::Opened, {}};
    StartResult startResult = StartResult::Started;
    std::map<std::uint32_t, std::uint8_t> memory;
    std::set<std::uint32_t> failingReads;
    int escapeAfterChecks = -1;   // Esc shows as pressed from this check on; -1 never
    int escapeChecks = 0;

    // The game's numbers are 32 bits; the helper reads their low byte.
    void putNumber(std::uint32_t address, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            memory[address + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    // Lays out a board ('*' covered mine, '.' covered safe, any other
    // character its own byte) and its header at the version's addresses.
    void putBoard(GameVersion boardVersion, const std::vector<std::string>& rows, int difficulty,
                  int mines) {
        const GameAddresses at = AddressesFor(boardVersion);
        putNumber(at.mineCount, static_cast<std::uint32_t>(mines));
        putNumber(at.height, static_cast<std::uint32_t>(rows.size()));
        putNumber(at.width, static_cast<std::uint32_t>(rows.empty() ? 0 : rows[0].size()));
        putNumber(at.difficulty, static_cast<std::uint32_t>(difficulty));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char cell = rows[r][c];
                memory[CellAddress(at, static_cast<int>(r), static_cast<int>(c))] =
                    cell == '*'   ? kCoveredMine
                    : cell == '.' ? kCoveredSafe
                                  : static_cast<std::uint8_t>(cell);
            }
        }
    }

    GameVersion systemGameVersion() override { return version; }
    OpenResult openGame() override {
        timeline_.push_back("open");
        return openResult;
    }
    void closeGame() override { timeline_.push_back("close"); }
    std::optional<std::uint8_t> readByte(std::uint32_t address) override {
        timeline_.push_back("read " + Hex(address));
        if (failingReads.count(address))
            return std::nullopt;
        const auto found = memory.find(address);
        return found == memory.end() ? std::uint8_t{0} : found->second;
    }
    void setClientSize(ClientSize size) override {
        timeline_.push_back("client " + std::to_string(size.width) + "x"
                            + std::to_string(size.height));
    }
    void sendMouseMessage(MouseMessage message, std::uint32_t parameter) override {
        timeline_.push_back("message " + Hex(static_cast<std::uint32_t>(message)) + " "
                            + std::to_string(parameter & 0xFFFF) + ","
                            + std::to_string(parameter >> 16));
    }
    void putPointer(int x, int y) override {
        timeline_.push_back("pointer " + std::to_string(x) + "," + std::to_string(y));
    }
    void showInFront() override { timeline_.push_back("front"); }
    bool escapePressed() override {
        return escapeAfterChecks >= 0 && escapeChecks++ >= escapeAfterChecks;
    }
    StartResult startGame() override {
        timeline_.push_back("start");
        return startResult;
    }

private:
    Timeline& timeline_;
};

class FakeView : public SweepView {
public:
    explicit FakeView(Timeline& timeline) : timeline_(timeline) {}

    std::string caption = "扫雷助手";
    std::string widthText, heightText, difficultyText, estimateText;
    bool answerYes = false;
    std::function<bool()> stop = [] { return false; };

    void setCaption(const std::string& text) override { caption = text; }
    void setWidthText(const std::string& text) override { widthText = text; }
    void setHeightText(const std::string& text) override { heightText = text; }
    void setDifficultyText(const std::string& text) override { difficultyText = text; }
    void setEstimateText(const std::string& text) override { estimateText = text; }
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        timeline_.push_back("message box " + title + ": " + text
                            + (icon == MessageIcon::Exclamation ? " (!)" : " (i)"));
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        timeline_.push_back("ask " + title + ": " + text);
        return answerYes;
    }
    void wait(int milliseconds) override {
        timeline_.push_back("wait " + std::to_string(milliseconds));
    }
    void processEvents() override { timeline_.push_back("events"); }
    bool stopRequested() override { return stop(); }

private:
    Timeline& timeline_;
};

}  // namespace velundo::minesweeper::testing
