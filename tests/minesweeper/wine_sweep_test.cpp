// SPDX-License-Identifier: GPL-3.0-or-later
// The helper against a Windows game run by Wine, the way Linux users play the
// game. The stand-in game (tests/minesweeper/stand_in: a 32-bit Windows
// program of ours with its board at the game's addresses) runs under Wine on
// an Xvfb server of the test's own with a window manager, and is swept
//   - by the Linux backend (X11GameAccess), from this test, and
//   - by the Windows backend, cross-built into minesweeper-windows-check.exe
//     and run by Wine beside the game,
// in each mode, with the game's window moved, covered or minimized first. The
// clicks the stand-in logged are compared with the clicks its board calls
// for. Wine keeps its files in a prefix of the build's own. When Wine cannot
// run here (not installed, no 32-bit support, no prefix) every test is
// skipped with the reason.

// Qt first: Xlib defines macros (Status, Bool) that Qt's headers refuse.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/minesweeper/sweep_board.h"
#include "tools/minesweeper/x11_game_access.h"

#include "tests/minesweeper/sweep_fakes.h"
#include "tests/minesweeper/x11_test_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/file.h>

using namespace velundo::minesweeper;
using namespace velundo::minesweeper::testing;

namespace {

// A program's exit status and everything it printed.
struct Run {
    int status = -1;
    std::string output;
};

// Our environment with `extra` ("NAME=value") added; it points into both.
std::vector<char*> EnvironmentWith(const Lines& extra) {
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    for (const std::string& entry : extra)
        environment.push_back(const_cast<char*>(entry.c_str()));
    environment.push_back(nullptr);
    return environment;
}

std::vector<char*> Arguments(const Lines& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Runs `args` to its end. The output goes through a file, not a pipe: a
// wineserver started on the way would hold a pipe open long after.
Run RunToEnd(const Lines& args) {
    QTemporaryDir folder;
    const std::string outputPath = folder.filePath(QStringLiteral("output")).toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv = Arguments(args);
    Run run;
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &run.status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream file(outputPath);
    std::ostringstream output;
    output << file.rdbuf();
    run.output = output.str();
    return run;
}

bool Succeeded(const Run& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

bool OnPath(const std::string& program) {
    return Succeeded(RunToEnd({"sh", "-c", "command -v " + program}));
}

// A Windows path for a Linux one: Wine's drive Z: is the root folder.
std::string WinePath(const std::string& path) { return "Z:" + path; }

Lines ReadLines(const std::string& path) {
    Lines lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The clicks among the stand-in's log lines.
Lines CellClicks(const Lines& log) {
    Lines clicks;
    std::copy_if(log.begin(), log.end(), std::back_inserter(clicks), [](const std::string& line) {
        return line.starts_with("left-") || line.starts_with("right-");
    });
    return clicks;
}

// The clicks a board calls for in a mode, as the stand-in logs them.
Lines ExpectedClicks(const Lines& rows, SweepMode mode) {
    Lines clicks;
    const auto click = [&](const std::string& button, int row, int column) {
        const ClickPoint point = CellClickPoint(row, column);
        const std::string at = std::to_string(point.x) + " " + std::to_string(point.y) + " row "
                               + std::to_string(row) + " column " + std::to_string(column);
        clicks.push_back(button + "-down " + at);
        clicks.push_back(button + "-up " + at);
    };
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            const char cell = rows[row][column];
            if (cell == '*') {
                if (mode != SweepMode::MarkSafe)
                    click("right", row, column);
            } else if (mode == SweepMode::MarkSafe) {
                click("right", row, column);
                click("right", row, column);
            } else if (mode == SweepMode::Auto && cell == '.') {
                click("left", row, column);
            }
        }
    }
    return clicks;
}

// A 32-bit item of a window's property, if it has one.
std::optional<unsigned long> CardinalProperty(Display* display, Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data)
            == Success
        && data && format == 32 && count == 1)
        value = *reinterpret_cast<const unsigned long*>(data);
    if (data)
        XFree(data);
    return value;
}

std::string Utf8Title(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &count, &remaining, &data)
            == Success
        && data && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return title;
}

// The stand-in game under Wine, on the test's display.
struct GameOptions {
    Lines rows;                      // none: the stand-in's own board
    std::string version = "xp";      // whose addresses: "xp" or "2000"
    std::string title;               // empty: 扫雷
    int difficulty = 3;
    bool ansiTitle = false;          // the title through the ANSI calls
    std::string program = STAND_IN_EXE;
    Lines environment;               // added to ours, "NAME=value"
};

class WineGame {
public:
    // Starts the game.
    explicit WineGame(const GameOptions& options) {
        EXPECT_TRUE(folder_.isValid());
        log_ = folder_.filePath(QStringLiteral("clicks.log")).toStdString();
        Lines args{"wine", options.program, "--log", WinePath(log_), "--version", options.version,
                   "--difficulty", std::to_string(options.difficulty)};
        if (!options.title.empty())
            args.insert(args.end(), {"--title", options.title});
        if (options.ansiTitle)
            args.push_back("--ansi-title");
        args.insert(args.end(), options.rows.begin(), options.rows.end());
        std::vector<char*> argv = Arguments(args);
        std::vector<char*> environment = EnvironmentWith(options.environment);
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0)
            pid_ = -1;
        EXPECT_GT(pid_, 0) << "cannot start wine";
        waitUntilUp();
    }
    // Follows a game started by someone else, logging to `log`.
    explicit WineGame(std::string log) : log_(std::move(log)) { waitUntilUp(); }
    ~WineGame() {
        close();
        if (display_)
            XCloseDisplay(display_);
    }

    Window window() const { return window_; }
    Display* display() const { return display_; }
    // "ready WxH": the client area's size as the game sees it.
    const std::string& ready() const { return ready_; }
    Lines log() const { return ReadLines(log_); }
    bool waitForLine(const std::string& line) const {
        return WaitFor([&] {
            const Lines lines = log();
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        });
    }

    // The clicks on cells logged so far. Clicks through X reach the game
    // through Wine's event queue: one more click, on the counters' strip and
    // sent after them, comes out after them, so once it is logged they all
    // are.
    Lines clicksThroughX(const Lines& rows) {
        const ClientSize client = GameClientSize(static_cast<int>(rows[0].size()),
                                                 static_cast<int>(rows.size()));
        const int x = client.width / 2;
        const int y = 30;
        const auto marks = [&] {
            return std::ranges::count_if(log(), [](const std::string& line) {
                return line.starts_with("left-up ") && line.ends_with(" outside");
            });
        };
        const auto marksBefore = marks();
        X11GameAccess access;
        EXPECT_EQ(access.openGame().status, OpenResult::Opened);
        access.setClientSize(client);
        const std::uint32_t parameter = static_cast<std::uint32_t>(x + 65536 * y);
        access.sendMouseMessage(MouseMessage::LeftDown, parameter);
        access.sendMouseMessage(MouseMessage::LeftUp, parameter);
        access.closeGame();
        EXPECT_TRUE(WaitFor([&] { return marks() > marksBefore; }))
            << "the last click never reached the game";
        Lines clicks = CellClicks(log());
        std::erase_if(clicks, [](const std::string& line) { return line.ends_with(" outside"); });
        return clicks;
    }

    // Asks the game to close, as the window manager's close button does.
    void close() {
        if (!window_)
            return;
        if (display_) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window_;
            event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] =
                static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display_, window_, False, NoEventMask, &event);
            XFlush(display_);
        }
        EXPECT_TRUE(waitForLine("closed")) << "the stand-in game did not close on request";
        window_ = 0;
        if (pid_ <= 0)
            return;   // not ours to wait for
        if (!WaitFor([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; })) {
            ADD_FAILURE() << "the stand-in game did not end";
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    void waitUntilUp() {
        // The game's first line, once its window is up.
        EXPECT_TRUE(WaitFor([&] {
            const Lines log = ReadLines(log_);
            ready_ = log.empty() ? "" : log.front();
            return !ready_.empty();
        })) << "the stand-in game did not start";
        display_ = XOpenDisplay(nullptr);
        EXPECT_NE(display_, nullptr);
        if (!display_)
            return;
        EXPECT_TRUE(WaitFor([&] { return (window_ = OwnWindow()) != 0; }))
            << "the stand-in game's window is not managed";
    }

    // Wine names the game's process as its window's owner; a game started
    // elsewhere is the only one there.
    Window OwnWindow() const {
        const std::vector<Window> windows = RootWindows(display_, "_NET_CLIENT_LIST");
        if (pid_ <= 0)
            return windows.size() == 1 ? windows[0] : 0;
        for (const Window window : windows) {
            if (CardinalProperty(display_, window, "_NET_WM_PID")
                == static_cast<unsigned long>(pid_))
                return window;
        }
        return 0;
    }

    QTemporaryDir folder_;
    std::string log_;
    std::string ready_;
    pid_t pid_ = -1;
    Display* display_ = nullptr;
    Window window_ = 0;
};

// The texts a sweep showed, and how it ended.
struct SweepSeen {
    std::string outcome;   // finished, stopped, not-running, failed, bad-delay
    std::string caption, width, height, difficulty;
    Lines messages;        // "title: text"
};

std::string OutcomeName(SweepOutcome outcome) {
    switch (outcome) {
    case SweepOutcome::BadDelay: return "bad-delay";
    case SweepOutcome::NotRunning: return "not-running";
    case SweepOutcome::Failed: return "failed";
    case SweepOutcome::Stopped: return "stopped";
    case SweepOutcome::Finished: return "finished";
    }
    return "?";
}

const char* ModeName(SweepMode mode) {
    switch (mode) {
    case SweepMode::MarkMines: return "mines";
    case SweepMode::MarkSafe: return "safe";
    case SweepMode::Auto: return "auto";
    }
    return "?";
}

// A sweep by the Linux backend, from this process.
SweepSeen SweepFromLinux(SweepMode mode, GameVersion version, bool answerYes = false) {
    Timeline timeline;
    FakeView view(timeline);
    view.answerYes = answerYes;
    X11GameAccess access;
    const SweepOutcome outcome = SweepBoard(access, view, {version, mode, "0", true});
    SweepSeen seen{OutcomeName(outcome), view.caption, view.widthText, view.heightText,
                   view.difficultyText, {}};
    // "message box TITLE: TEXT (i)" as "TITLE: TEXT".
    const std::string box = "message box ";
    for (const std::string& entry : Only(timeline, {box}))
        seen.messages.push_back(entry.substr(box.size(), entry.size() - box.size() - 4));
    return seen;
}

// A sweep by the Windows backend: the cross-built program run by Wine.
SweepSeen SweepFromWindows(SweepMode mode, GameVersion version) {
    const Run run = RunToEnd({"wine", WINDOWS_CHECK_EXE, "--sweep", ModeName(mode), "--version",
                              version == GameVersion::Windows2000 ? "2000" : "xp", "--delay", "0"});
    EXPECT_TRUE(Succeeded(run)) << run.output;
    SweepSeen seen;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();   // a Windows program's line ends
        if (line.starts_with("outcome "))
            seen.outcome = line.substr(8);
        else if (line.starts_with("caption "))
            seen.caption = line.substr(8);
        else if (line.starts_with("雷区宽度"))
            seen.width = line;
        else if (line.starts_with("雷区高度"))
            seen.height = line;
        else if (line.starts_with("模式："))
            seen.difficulty = line;
        else if (line.starts_with("message ") && !line.starts_with("message I'm Sorry!"))
            seen.messages.push_back(line.substr(8));   // Wine is no Windows 2000/XP
    }
    EXPECT_FALSE(seen.outcome.empty()) << run.output;
    return seen;
}

enum class Backend { Linux, Windows };

// Why Wine cannot run the stand-in game here; empty when it can.
std::string g_wineProblem;

// Makes the build's own Wine prefix once; its first start takes a while.
std::string PreparePrefix() {
    const std::string prefix = WINE_PREFIX;
    const std::string ready = prefix + "/.velundo-ready";
    if (QFile::exists(QString::fromStdString(ready)))
        return {};
    QDir().mkpath(QString::fromStdString(prefix));
    // Tests in other processes wait for the one that makes it.
    const int lock = open((prefix + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0)
        flock(lock, LOCK_EX);
    std::string problem;
    if (!QFile::exists(QString::fromStdString(ready))) {
        const Run boot = RunToEnd({"wine", "wineboot", "--init"});
        RunToEnd({"wineserver", "-w"});
        if (Succeeded(boot))
            QFile(QString::fromStdString(ready)).open(QIODevice::WriteOnly);
        else
            problem = "Wine could not set up its prefix " + prefix + ":\n" + boot.output;
    }
    if (lock >= 0)
        close(lock);
    return problem;
}

std::string FindWineProblem() {
    if (!OnPath("wine"))
        return "Wine is not installed (./check installs it with setup/wine.sh)";
    if (std::string problem = PreparePrefix(); !problem.empty())
        return problem;
    // The game is a 32-bit program: Wine needs its 32-bit half (wine32,
    // from Debian's i386 architecture).
    const Run probe = RunToEnd({"wine", STAND_IN_EXE, "--probe"});
    if (!Succeeded(probe))
        return "Wine cannot run the 32-bit stand-in game (is wine32:i386 installed?):\n"
               + probe.output;
    return {};
}

class WineDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xvfb_ = StartXvfb();
        if (xvfb_ <= 0) {
            g_wineProblem = "cannot start Xvfb: Wine has no display";
            return;
        }
        setenv("WINEPREFIX", WINE_PREFIX, 1);
        setenv("WINEARCH", "win64", 1);
        setenv("WINEDEBUG", "fixme-all", 1);
        // No offer to download Wine's .NET and HTML engines.
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        g_wineProblem = FindWineProblem();
        windowManager_ = Spawn({"openbox", "--sm-disable"});
        Display* display = XOpenDisplay(nullptr);
        if (windowManager_ <= 0 || !display
            || !WaitFor([&] { return !RootWindows(display, "_NET_SUPPORTING_WM_CHECK").empty(); }))
            g_wineProblem = "cannot start openbox";
        if (display)
            XCloseDisplay(display);
    }
    static void TearDownTestSuite() {
        // Ends whatever still runs in the test's prefix.
        if (g_wineProblem.empty())
            RunToEnd({"wineserver", "-k"});
        Stop(windowManager_);
        Stop(xvfb_);
    }

    void SetUp() override {
        if (!g_wineProblem.empty())
            GTEST_SKIP() << g_wineProblem;
    }

    static pid_t xvfb_;
    static pid_t windowManager_;
};

pid_t WineDesktopTest::xvfb_ = -1;
pid_t WineDesktopTest::windowManager_ = -1;

// Mines, covered safe cells, opened cells, a flagged mine and a wrong flag,
// on a beginner's 9 × 9 board.
const Lines kBoard = {"*..1*..*.", "12F.f....", "..0*.....", ".........", "*........",
                      "....*....", ".........", ".......**", "..*......"};

// What happens to the game's window before the sweep.
enum class Disturbance { Untouched, Moved, Covered, Minimized };

struct SweepCase {
    const char* name;
    SweepMode mode;
    Disturbance disturbance;
};

const SweepCase kSweepCases[] = {
    {"MarkMinesMoved", SweepMode::MarkMines, Disturbance::Moved},
    {"MarkSafeCovered", SweepMode::MarkSafe, Disturbance::Covered},
    {"AutoMinimized", SweepMode::Auto, Disturbance::Minimized},
    {"AutoCovered", SweepMode::Auto, Disturbance::Covered},
};

SweepSeen SweepBy(Backend backend, SweepMode mode, GameVersion version = GameVersion::WindowsXP) {
    return backend == Backend::Linux ? SweepFromLinux(mode, version)
                                     : SweepFromWindows(mode, version);
}

// The clicks the game got: a Windows sweep has delivered them all when the
// program ends; clicks through X may still be on their way.
Lines ClicksGot(Backend backend, WineGame& game, const Lines& rows) {
    return backend == Backend::Linux ? game.clicksThroughX(rows) : CellClicks(game.log());
}

class WineSweepTest : public WineDesktopTest,
                      public ::testing::WithParamInterface<std::tuple<Backend, SweepCase>> {};

class WineBackendTest : public WineDesktopTest, public ::testing::WithParamInterface<Backend> {};

// Where a window's top left corner is on the screen.
std::pair<int, int> ScreenPosition(Display* display, Window window) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

Window ActiveWindow(Display* display) {
    const std::vector<Window> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active[0];
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes)
           && attributes.map_state == IsViewable;
}

// A window of another program put right over the game, taking the focus.
Window CoverGame(Display* display, Window game) {
    const auto [x, y] = ScreenPosition(display, game);
    const Window cover =
        XCreateSimpleWindow(display, DefaultRootWindow(display), x - 40, y - 60, 400, 400, 0, 0, 0);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = x - 40;
    hints.y = y - 60;
    hints.width = hints.height = 400;
    XSetWMNormalHints(display, cover, &hints);
    XSelectInput(display, cover, ButtonPressMask | ButtonReleaseMask);
    XMapRaised(display, cover);
    XSync(display, False);
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow(display) == cover; }))
        << "the window manager did not activate the cover";
    return cover;
}

TEST_P(WineSweepTest, SweepsTheBoard) {
    const auto& [backend, sweepCase] = GetParam();
    WineGame game({kBoard});
    ASSERT_NE(game.window(), 0u);
    EXPECT_EQ(game.ready(), "ready 168x211");
    Display* display = game.display();

    Window cover = 0;
    switch (sweepCase.disturbance) {
    case Disturbance::Untouched: break;
    case Disturbance::Moved: {
        const auto before = ScreenPosition(display, game.window());
        XMoveWindow(display, game.window(), before.first + 300, before.second + 200);
        XSync(display, False);
        ASSERT_TRUE(WaitFor([&] { return ScreenPosition(display, game.window()) != before; }));
        break;
    }
    case Disturbance::Covered: cover = CoverGame(display, game.window()); break;
    case Disturbance::Minimized:
        XIconifyWindow(display, game.window(), DefaultScreen(display));
        XSync(display, False);
        ASSERT_TRUE(game.waitForLine("window minimized"));
        break;
    }

    const SweepSeen seen = SweepBy(backend, sweepCase.mode);
    EXPECT_EQ(seen.outcome, "finished");
    EXPECT_EQ(seen.caption, "共有雷数 10 个");
    EXPECT_EQ(seen.width, "雷区宽度 9");
    EXPECT_EQ(seen.height, "雷区高度 9");
    EXPECT_EQ(seen.difficulty, "模式：自定义");
    EXPECT_EQ(seen.messages, Lines{});
    const Lines swept = ClicksGot(backend, game, kBoard);
    EXPECT_EQ(swept, ExpectedClicks(kBoard, sweepCase.mode));

    if (cover) {
        XEvent event;
        XSync(display, False);
        EXPECT_FALSE(XCheckWindowEvent(display, cover, ButtonPressMask | ButtonReleaseMask, &event))
            << "a click meant for the game hit the window over it";
    }
    if (sweepCase.mode == SweepMode::Auto) {
        // Played in front of the user, restored first.
        EXPECT_TRUE(Viewable(display, game.window()));
        if (sweepCase.disturbance == Disturbance::Minimized)
            EXPECT_TRUE(game.waitForLine("window restored"));
        // Wine 8 leaves X's focus to the window manager and keeps the game
        // its own foreground window while another program's window is
        // active: the Windows backend then finds nothing to bring forward.
        if (backend == Backend::Linux || sweepCase.disturbance != Disturbance::Covered)
            EXPECT_EQ(ActiveWindow(display), game.window());
        // The game changed under the helper: every mine flagged, every safe
        // cell open, so a second sweep finds nothing left to click.
        EXPECT_EQ(SweepBy(backend, SweepMode::Auto).outcome, "finished");
        EXPECT_EQ(ClicksGot(backend, game, kBoard), swept);
    }
}

// The expert's board, 30 × 16, reaches the window's far corner; at the
// Windows 2000 game's addresses, under the English game's title.
TEST_P(WineBackendTest, ExpertBoardAtTheWindows2000Addresses) {
    Lines rows(16, std::string(30, '.'));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 30; ++column) {
            if ((row * 7 + column * 3) % 5 == 0)
                rows[row][column] = '*';
        }
    }
    WineGame game({rows, "2000", "Minesweeper", 2});
    ASSERT_NE(game.window(), 0u);
    EXPECT_EQ(game.ready(), "ready 504x323");
    const SweepSeen seen = SweepBy(GetParam(), SweepMode::Auto, GameVersion::Windows2000);
    EXPECT_EQ(seen.outcome, "finished");
    EXPECT_EQ(seen.caption, "共有雷数 96 个");
    EXPECT_EQ(seen.difficulty, "模式：高级");
    EXPECT_EQ(ClicksGot(GetParam(), game, rows), ExpectedClicks(rows, SweepMode::Auto));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Backend, SweepCase>>& info) {
    return std::get<1>(info.param).name;
}

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Linux ? "LinuxBackend" : "WindowsBackend";
}

INSTANTIATE_TEST_SUITE_P(LinuxBackend, WineSweepTest,
                         ::testing::Combine(::testing::Values(Backend::Linux),
                                            ::testing::ValuesIn(kSweepCases)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(WindowsBackend, WineSweepTest,
                         ::testing::Combine(::testing::Values(Backend::Windows),
                                            ::testing::ValuesIn(kSweepCases)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Wine, WineBackendTest,
                         ::testing::Values(Backend::Linux, Backend::Windows), BackendName);

// What only the Linux backend meets: a game it must find by its program's
// name, and a game it starts itself.
class WineLinuxBackendTest : public WineDesktopTest {};

// A game whose ANSI title does not fit the locale's code page shows "??":
// it is found by its program, winmine.exe.
TEST_F(WineLinuxBackendTest, FindsTheGameByItsProgramWhenTheTitleIsGarbled) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("winmine.exe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAND_IN_EXE), program));
    GameOptions options{kBoard};
    options.ansiTitle = true;
    options.program = program.toStdString();
    options.environment = {"LC_ALL=C.UTF-8", "LANG=C.UTF-8"};
    WineGame game(options);
    ASSERT_NE(game.window(), 0u);
    ASSERT_NE(Utf8Title(game.display(), game.window()), "扫雷");

    const SweepSeen seen = SweepFromLinux(SweepMode::MarkMines, GameVersion::WindowsXP);
    EXPECT_EQ(seen.outcome, "finished");
    EXPECT_EQ(game.clicksThroughX(kBoard), ExpectedClicks(kBoard, SweepMode::MarkMines));
}

// With no game running, the helper offers to start the one installed in the
// Wine prefix; the game it started is its child, which Yama's ptrace_scope 1
// lets it read.
TEST_F(WineLinuxBackendTest, StartsTheGameInstalledInThePrefix) {
    const QString installed = QStringLiteral(WINE_PREFIX "/drive_c/windows/syswow64/winmine.exe");
    QFile::remove(installed);
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAND_IN_EXE), installed));
    struct Uninstall {
        QString path;
        ~Uninstall() { QFile::remove(path); }
    } uninstall{installed};
    QTemporaryDir folder;
    const std::string log = folder.filePath(QStringLiteral("clicks.log")).toStdString();
    setenv("VELUNDO_STAND_IN_LOG", WinePath(log).c_str(), 1);

    const SweepSeen first = SweepFromLinux(SweepMode::Auto, GameVersion::WindowsXP, true);
    unsetenv("VELUNDO_STAND_IN_LOG");
    EXPECT_EQ(first.outcome, "not-running");
    EXPECT_EQ(first.messages, Lines{"扫雷未运行: 你还没有打开扫雷"});
    WineGame game(log);
    ASSERT_NE(game.window(), 0u) << "the game did not start";

    // The stand-in's own board, which it plays when started without one.
    const Lines board = {"*.......*", "...*.....", ".........", "......*..", "..*......",
                         ".........", "....*..*.", "*........", "......*.*"};
    const SweepSeen seen = SweepFromLinux(SweepMode::Auto, GameVersion::WindowsXP);
    EXPECT_EQ(seen.outcome, "finished");
    EXPECT_EQ(seen.difficulty, "模式：初级");
    EXPECT_EQ(seen.messages, Lines{});
    EXPECT_EQ(game.clicksThroughX(board), ExpectedClicks(board, SweepMode::Auto));
}

// What only the Windows backend meets: FindWindow through Wine with no game.
class WineWindowsBackendTest : public WineDesktopTest {};

TEST_F(WineWindowsBackendTest, NoGameRunningIsReported) {
    const SweepSeen seen = SweepFromWindows(SweepMode::Auto, GameVersion::WindowsXP);
    EXPECT_EQ(seen.outcome, "not-running");
    EXPECT_EQ(seen.messages, Lines{"扫雷未运行: 你还没有打开扫雷"});
}

}  // namespace
