// SPDX-License-Identifier: GPL-3.0-or-later
// The Minesweeper helper reading whatever the game's memory holds: any board
// size, any cell bytes, failed reads, any delay typed. Every click must land
// on the board the header describes.
#include "fuzz/fuzz_text.h"
#include "tools/minesweeper/sweep_board.h"

#include <cstdlib>
#include <vector>

using namespace velundo::minesweeper;

namespace {

// A game whose memory is the fuzz input: the address picks a byte of it, and
// addresses whose byte is 0xEE cannot be read.
class FuzzGame : public GameAccess {
public:
    FuzzGame(std::vector<uint8_t> memory, bool running) : memory_(std::move(memory)), running_(running) {}

    GameVersion systemGameVersion() override { return GameVersion::WindowsXP; }
    OpenResult openGame() override {
        return {running_ ? OpenResult::Opened : OpenResult::NotRunning, {}};
    }
    void closeGame() override {}
    std::optional<std::uint8_t> readByte(std::uint32_t address) override {
        if (memory_.empty())
            return std::nullopt;
        const uint8_t byte = memory_[(address * 2654435761u) % memory_.size()];
        if (byte == 0xEE)
            return std::nullopt;
        return byte;
    }
    void setClientSize(ClientSize size) override { client_ = size; }
    void sendMouseMessage(MouseMessage, std::uint32_t parameter) override {
        const int x = int(parameter & 0xFFFF);
        const int y = int(parameter >> 16);
        if (x < 0 || y < 0 || x >= client_.width || y >= client_.height)
            std::abort();
    }
    void putPointer(int x, int y) override {
        if (x < 0 || y < 0 || x >= client_.width || y >= client_.height)
            std::abort();
    }
    void showInFront() override {}
    bool escapePressed() override { return false; }
    StartResult startGame() override { return StartResult::NotInstalled; }

private:
    std::vector<uint8_t> memory_;
    bool running_;
    ClientSize client_{0, 0};
};

class QuietView : public SweepView {
public:
    void setCaption(const std::string&) override {}
    void setWidthText(const std::string&) override {}
    void setHeightText(const std::string&) override {}
    void setDifficultyText(const std::string&) override {}
    void setEstimateText(const std::string&) override {}
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    void wait(int) override {}
    void processEvents() override {}
    bool stopRequested() override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* rest = data;
    size_t left = size;
    const uint64_t settings = velundo::fuzz::TakeNumber(rest, left, 2);
    const size_t delayLength = std::min<size_t>(left, (settings >> 8) % 8);
    SweepRequest request;
    request.version = settings & 1 ? GameVersion::Windows2000 : GameVersion::WindowsXP;
    request.mode = static_cast<SweepMode>((settings >> 1) % 3);
    request.delayChecked = settings & 8;
    request.delayText.assign(reinterpret_cast<const char*>(rest), delayLength);
    rest += delayLength;
    left -= delayLength;

    FuzzGame game(std::vector<uint8_t>(rest, rest + left), settings & 16);
    QuietView view;
    SweepBoard(game, view, request);
    return 0;
}
