// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux backend end to end: an Xvfb server of the test's own, the stand-in
// game fake_winmine on it, real sweeps through X11GameAccess, and the clicks
// the stand-in received compared with the clicks the board calls for.

// Qt first: Xlib defines macros (Status, Bool) that Qt's headers refuse.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/minesweeper/sweep_board.h"
#include "tools/minesweeper/x11_game_access.h"

#include "tests/minesweeper/sweep_fakes.h"
#include "tests/minesweeper/x11_test_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace velundo::minesweeper;
using namespace velundo::minesweeper::testing;

namespace {

// The stand-in game on the test's display.
class StandInGame {
public:
    StandInGame(const Lines& rows, const std::string& version = "xp",
                const std::string& title = "扫雷", int difficulty = 3,
                const std::string& program = "") {
        EXPECT_TRUE(folder_.isValid());
        log_ = folder_.filePath(QStringLiteral("clicks.log")).toStdString();
        Lines args{FAKE_WINMINE, "--version",    version,
                   "--title",    title,          "--log",
                   log_,         "--difficulty", std::to_string(difficulty)};
        if (!program.empty())
            args.insert(args.end(), {"--program", program});
        args.insert(args.end(), rows.begin(), rows.end());
        int output = -1;
        std::tie(pid_, output) = SpawnWithPipe(args, STDOUT_FILENO);
        EXPECT_GT(pid_, 0) << "cannot start " << FAKE_WINMINE;
        if (output >= 0) {
            const std::string ready = ReadLine(output);
            EXPECT_EQ(ready.rfind("ready ", 0), 0u) << ready;
            window_ = ready.size() > 6 ? std::stoul(ready.substr(6)) : 0;
            close(output);
        }
    }
    ~StandInGame() { Stop(pid_); }

    unsigned long window() const { return window_; }

    // Every click the game received so far: a marker sent after them comes
    // back last, in order, once they have all arrived.
    Lines clicks() const {
        Display* display = XOpenDisplay(nullptr);
        EXPECT_NE(display, nullptr);
        if (!display)
            return {};
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display, "VELUNDO_FAKE_MARK", False);
        event.xclient.format = 32;
        XSendEvent(display, window_, False, 0, &event);
        XSync(display, False);
        XCloseDisplay(display);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            Lines lines;
            std::ifstream file(log_);
            for (std::string line; std::getline(file, line);)
                lines.push_back(line);
            if (!lines.empty() && lines.back() == "mark") {
                lines.pop_back();
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the stand-in game did not answer";
        return {};
    }

private:
    QTemporaryDir folder_;
    std::string log_;
    pid_t pid_ = -1;
    unsigned long window_ = 0;
};

// The clicks a board calls for in a mode, as the stand-in logs them.
Lines ExpectedClicks(const Lines& rows, SweepMode mode) {
    Lines clicks;
    const auto click = [&](unsigned button, int row, int column) {
        const ClickPoint point = CellClickPoint(row, column);
        const std::string at = std::to_string(point.x) + " " + std::to_string(point.y);
        clicks.push_back("down " + std::to_string(button) + " " + at);
        clicks.push_back("up " + std::to_string(button) + " " + at);
    };
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            const char cell = rows[row][column];
            if (cell == '*') {
                if (mode != SweepMode::MarkSafe)
                    click(3, row, column);
            } else if (mode == SweepMode::MarkSafe) {
                click(3, row, column);
                click(3, row, column);
            } else if (mode == SweepMode::Auto && cell == '.') {
                click(1, row, column);
            }
        }
    }
    return clicks;
}

class X11SweepTest : public ::testing::Test {
protected:
    // One Xvfb server, with XTEST, on a display number it finds free.
    static void SetUpTestSuite() {
        xvfb_ = StartXvfb();
        ASSERT_GT(xvfb_, 0) << "cannot start Xvfb";
    }
    static void TearDownTestSuite() { Stop(xvfb_); }

    void SetUp() override { ASSERT_GT(xvfb_, 0) << "no Xvfb"; }

    SweepOutcome sweep(SweepMode mode, GameVersion version = GameVersion::WindowsXP) {
        X11GameAccess game;
        return SweepBoard(game, view, {version, mode, "0", true});
    }

    Timeline timeline;
    FakeView view{timeline};
    static pid_t xvfb_;
};

pid_t X11SweepTest::xvfb_ = -1;

// Mines, covered safe cells, opened cells, a flagged mine and a wrong flag.
const Lines kBoard = {"*..1*", "12F.f", "..0*."};

TEST_F(X11SweepTest, EachModeSendsTheClicksTheBoardCallsFor) {
    for (const SweepMode mode : {SweepMode::MarkMines, SweepMode::MarkSafe, SweepMode::Auto}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StandInGame game(kBoard);
        EXPECT_EQ(sweep(mode), SweepOutcome::Finished);
        EXPECT_EQ(game.clicks(), ExpectedClicks(kBoard, mode));
    }
    EXPECT_EQ(view.caption, "共有雷数 4 个");
    EXPECT_EQ(view.widthText, "雷区宽度 5");
    EXPECT_EQ(view.heightText, "雷区高度 3");
    EXPECT_EQ(view.difficultyText, "模式：自定义");
    EXPECT_TRUE(Only(timeline, {"message box"}).empty());
}

TEST_F(X11SweepTest, Windows2000AddressesAndTheEnglishTitle) {
    StandInGame game(kBoard, "2000", "Minesweeper", 1);
    EXPECT_EQ(sweep(SweepMode::MarkMines, GameVersion::Windows2000), SweepOutcome::Finished);
    EXPECT_EQ(game.clicks(), ExpectedClicks(kBoard, SweepMode::MarkMines));
    EXPECT_EQ(view.difficultyText, "模式：中级");
}

// Wine names a window's class after its program: a game whose title came
// out garbled is still found as winmine.exe, in any letter case; another
// program with such a title is not taken for the game.
TEST_F(X11SweepTest, GameWithAGarbledTitleIsFoundByItsProgram) {
    {
        StandInGame game(kBoard, "xp", "??", 3, "WINMINE.EXE");
        EXPECT_EQ(sweep(SweepMode::MarkMines), SweepOutcome::Finished);
        EXPECT_EQ(game.clicks(), ExpectedClicks(kBoard, SweepMode::MarkMines));
    }
    StandInGame other(kBoard, "xp", "??", 3, "notepad.exe");
    EXPECT_EQ(sweep(SweepMode::MarkMines), SweepOutcome::NotRunning);
    EXPECT_TRUE(other.clicks().empty());
}

TEST_F(X11SweepTest, CustomBoardOfNineRowsAndThirtyColumnsVisits270Cells) {
    Lines rows(9, std::string(30, '.'));
    rows[0][29] = '*';
    rows[8][0] = '*';
    rows[4][15] = '*';
    StandInGame game(rows);
    EXPECT_EQ(sweep(SweepMode::MarkSafe), SweepOutcome::Finished);
    const Lines clicks = game.clicks();
    EXPECT_EQ(clicks.size(), (270u - 3) * 4);
    EXPECT_EQ(clicks, ExpectedClicks(rows, SweepMode::MarkSafe));
}

TEST_F(X11SweepTest, HeldEscStopsBeforeAnyCell) {
    StandInGame game(kBoard);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XSync(display, False);
    const SweepOutcome outcome = sweep(SweepMode::MarkMines);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    EXPECT_EQ(outcome, SweepOutcome::Stopped);
    EXPECT_TRUE(game.clicks().empty());
}

// XTEST clicks whatever is at a place of the screen: a window over the game
// is never clicked; the game is raised above it first.
TEST_F(X11SweepTest, CoveredGameIsRaisedAndNothingElseIsClicked) {
    StandInGame game(kBoard);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int screen = DefaultScreen(display);
    const Window cover =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 600, 400, 0, 0, 0);
    XSelectInput(display, cover, ButtonPressMask | ButtonReleaseMask);
    XMapRaised(display, cover);
    XSync(display, False);

    EXPECT_EQ(sweep(SweepMode::MarkMines), SweepOutcome::Finished);
    EXPECT_EQ(game.clicks(), ExpectedClicks(kBoard, SweepMode::MarkMines));
    XSync(display, False);
    XEvent event;
    EXPECT_FALSE(XCheckWindowEvent(display, cover, ButtonPressMask | ButtonReleaseMask, &event));
    XCloseDisplay(display);
}

// A game whose memory we may not read (here: the test's own, read by a child
// that gave up its rights) is reported with the cause, not as a silent sweep.
TEST_F(X11SweepTest, RefusedReadIsExplained) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    const std::string title = "扫雷";
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XMapWindow(display, window);
    XSync(display, False);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        X11GameAccess game;
        const OpenResult opened = game.openGame();
        const std::string answer = std::to_string(opened.status) + " " + opened.message;
        const bool written = write(fds[1], answer.data(), answer.size()) == ssize_t(answer.size());
        _exit(written ? 0 : 4);
    }
    close(fds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Without root the child keeps our user, and Yama alone may refuse it.
    if (getuid() != 0 && answer.rfind(std::to_string(OpenResult::Opened), 0) == 0)
        GTEST_SKIP() << "this system lets a process read its parent";
    EXPECT_EQ(answer.rfind(std::to_string(OpenResult::Failed)
                               + " 系统不允许本程序读取扫雷的内存（没有 ptrace 权限）。",
                           0),
              0u)
        << answer;
}

// Under a window manager the game sits in a frame; a minimized game is
// restored and activated through the window manager before it is played.
TEST_F(X11SweepTest, WindowManagerRestoresAMinimizedGame) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // The game first: the window manager takes over the windows it finds.
    StandInGame game(kBoard);
    pid_t windowManager = Spawn({"openbox", "--sm-disable"});
    ASSERT_GT(windowManager, 0) << "cannot start openbox";
    struct Ending {
        pid_t& child;
        Display* display;
        ~Ending() {
            XCloseDisplay(display);
            Stop(child);
        }
    } ending{windowManager, display};
    const auto managed = [&] {
        const std::vector<Window> clients = RootWindows(display, "_NET_CLIENT_LIST");
        return std::find(clients.begin(), clients.end(), game.window()) != clients.end();
    };
    ASSERT_TRUE(WaitFor(managed));
    XIconifyWindow(display, game.window(), DefaultScreen(display));
    XSync(display, False);
    const auto viewable = [&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, game.window(), &attributes)
               && attributes.map_state == IsViewable;
    };
    ASSERT_TRUE(WaitFor([&] { return !viewable(); }));

    EXPECT_EQ(sweep(SweepMode::Auto), SweepOutcome::Finished);
    EXPECT_EQ(game.clicks(), ExpectedClicks(kBoard, SweepMode::Auto));
    EXPECT_TRUE(viewable());
    EXPECT_EQ(RootWindows(display, "_NET_ACTIVE_WINDOW"), std::vector<Window>{game.window()});
}

TEST_F(X11SweepTest, NoGameWindowOffersToStartTheGame) {
    EXPECT_EQ(sweep(SweepMode::Auto), SweepOutcome::NotRunning);
    EXPECT_EQ(Only(timeline, {"message box"}),
              Lines{"message box 扫雷未运行: 你还没有打开扫雷 (i)"});
    EXPECT_EQ(Only(timeline, {"ask"}).size(), 1u);
}

}  // namespace
