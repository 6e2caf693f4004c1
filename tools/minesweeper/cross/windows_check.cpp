// SPDX-License-Identifier: GPL-3.0-or-later
// A console program over the helper's Windows side: the sweep and the Windows
// backend, without Qt. It prints what the screen would show, one line each.
//
//   minesweeper-windows-check
//       reports which game the system comes with and reads the header of a
//       running game, clicking nothing;
//   minesweeper-windows-check --sweep mines|safe|auto [--version xp|2000]
//                             [--delay MS] [--no-delay-box]
//       sweeps the running game for real, as the screen's "自动扫雷" does,
//       and ends with "outcome " and how the sweep ended.
//
// The tests run it under Wine against a stand-in game.

#include "tools/minesweeper/sweep_board.h"

#include <cstdio>
#include <cstring>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

using namespace velundo::minesweeper;

namespace {

class ConsoleView : public SweepView {
public:
    explicit ConsoleView(bool clicks) : clicks_(clicks) {}

    void setCaption(const std::string& text) override { print("caption " + text); }
    void setWidthText(const std::string& text) override { print(text); }
    void setHeightText(const std::string& text) override { print(text); }
    void setDifficultyText(const std::string& text) override { print(text); }
    void setEstimateText(const std::string& text) override { print(text); }
    void showMessage(const std::string& text, const std::string& title, MessageIcon) override {
        print("message " + title + ": " + text);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        print("question " + title + ": " + text + " no");
        return false;
    }
    void wait(int milliseconds) override { Sleep(static_cast<DWORD>(milliseconds)); }
    void processEvents() override {}
    // Without --sweep: read the header, stop before the first cell.
    bool stopRequested() override { return !clicks_; }

    static void print(const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }

private:
    bool clicks_;
};

const char* OutcomeName(SweepOutcome outcome) {
    switch (outcome) {
    case SweepOutcome::BadDelay: return "bad-delay";
    case SweepOutcome::NotRunning: return "not-running";
    case SweepOutcome::Failed: return "failed";
    case SweepOutcome::Stopped: return "stopped";
    case SweepOutcome::Finished: return "finished";
    }
    return "?";
}

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

int Usage() {
    std::fprintf(stderr, "usage: minesweeper-windows-check [--sweep mines|safe|auto] "
                         "[--version xp|2000] [--delay MS] [--no-delay-box]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto game = MakeSystemGameAccess();
    bool sweep = false;
    SweepRequest request{GameVersion::WindowsXP, SweepMode::MarkMines, "0", true};
    bool versionGiven = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (Same(argv[i], "--sweep") && hasValue) {
            sweep = true;
            const char* mode = argv[++i];
            if (Same(mode, "mines"))
                request.mode = SweepMode::MarkMines;
            else if (Same(mode, "safe"))
                request.mode = SweepMode::MarkSafe;
            else if (Same(mode, "auto"))
                request.mode = SweepMode::Auto;
            else
                return Usage();
        } else if (Same(argv[i], "--version") && hasValue) {
            versionGiven = true;
            request.version =
                Same(argv[++i], "2000") ? GameVersion::Windows2000 : GameVersion::WindowsXP;
        } else if (Same(argv[i], "--delay") && hasValue) {
            request.delayText = argv[++i];
        } else if (Same(argv[i], "--no-delay-box")) {
            request.delayChecked = false;
        } else {
            return Usage();
        }
    }
    ConsoleView view(sweep);
    // As the screen does at load; a version given on the command line is
    // the user's choice on the screen.
    const GameVersion systemVersion = StartUpGameVersion(*game, view);
    if (!versionGiven)
        request.version = systemVersion;
    const SweepOutcome outcome = SweepBoard(*game, view, request);
    ConsoleView::print(std::string("outcome ") + OutcomeName(outcome));
    return 0;
}
