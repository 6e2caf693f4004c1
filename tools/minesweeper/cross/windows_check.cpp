// SPDX-License-Identifier: GPL-3.0-or-later
// A console program over the helper's Windows side: it reports which game the
// system comes with and whether a game is running, and proves that the sweep
// and the Windows backend link.

#include "tools/minesweeper/sweep_board.h"

#include <cstdio>

using namespace velundo::minesweeper;

namespace {

// A view that prints what a sweep would show and never sweeps for real.
class ConsoleView : public SweepView {
public:
    void setCaption(const std::string& text) override { print(text); }
    void setWidthText(const std::string& text) override { print(text); }
    void setHeightText(const std::string& text) override { print(text); }
    void setDifficultyText(const std::string& text) override { print(text); }
    void setEstimateText(const std::string& text) override { print(text); }
    void showMessage(const std::string& text, const std::string& title, MessageIcon) override {
        print(title + ": " + text);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        print(title + ": " + text);
        return false;
    }
    void wait(int) override {}
    void processEvents() override {}
    bool stopRequested() override { return true; }   // read the header, click nothing

private:
    static void print(const std::string& text) { std::printf("%s\n", text.c_str()); }
};

}  // namespace

int main() {
    const auto game = MakeSystemGameAccess();
    ConsoleView view;
    const GameVersion version = StartUpGameVersion(*game, view);
    SweepBoard(*game, view, {version, SweepMode::MarkMines, "0", false});
    return 0;
}
