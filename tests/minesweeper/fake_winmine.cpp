// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the Minesweeper game, for the helper's end-to-end tests: it
// lays out a given board in its own memory at the game's addresses, shows a
// window titled like the game's, and writes every mouse button press and
// release it gets, in client coordinates, to a log.
//
//   fake_winmine --version 2000|xp --log FILE [--title T] [--program NAME]
//                [--difficulty N] [--mines N] ROW...
//
// Each ROW is one row of the board: '*' a covered mine (0x8F), '.' a covered
// safe cell (0x0F), 'F' a flagged mine (0x8E), 'f' a wrongly flagged cell
// (0x0E), '0'–'8' an opened cell (0x40 + n). The mine count defaults to the
// number of mines on the board. --program names the window's class after a
// program, as Wine does with the programs it runs. "ready" and the window's id on standard
// output say the window is up; a client message VELUNDO_FAKE_MARK makes it log "mark", which tells
// a test that every earlier click has arrived.

#include "tools/minesweeper/game_layout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace velundo::minesweeper;

namespace {

// The game's data lives in the page at 0x01005000.
constexpr std::uintptr_t kDataPage = 0x01005000;
constexpr std::size_t kDataSize = 0x1000;
// Height of the stand-in menu bar above the client area.
constexpr int kMenuHeight = 20;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "fake_winmine: %s\n", why.c_str());
    std::exit(2);
}

std::uint8_t CellByte(char c) {
    switch (c) {
    case '*': return 0x8F;
    case '.': return 0x0F;
    case 'F': return 0x8E;
    case 'f': return 0x0E;
    default:
        if (c >= '0' && c <= '8')
            return static_cast<std::uint8_t>(0x40 + (c - '0'));
        Fail(std::string("unknown cell '") + c + "'");
    }
}

void PutNumber(std::uint32_t address, std::uint32_t value) {
    std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), &value,
                sizeof value);
}

void PutByte(std::uint32_t address, std::uint8_t value) {
    *reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address)) = value;
}

void LayOutBoard(const GameAddresses& at, const std::vector<std::string>& rows, int difficulty,
                 int mines) {
    void* page = mmap(reinterpret_cast<void*>(kDataPage), kDataSize, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (page != reinterpret_cast<void*>(kDataPage))
        Fail("cannot map the game's data page");
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    PutNumber(at.mineCount, static_cast<std::uint32_t>(mines));
    PutNumber(at.width, static_cast<std::uint32_t>(width));
    PutNumber(at.height, static_cast<std::uint32_t>(height));
    PutNumber(at.difficulty, static_cast<std::uint32_t>(difficulty));
    // The game keeps a border of 0x10 bytes around its board.
    for (int row = -1; row <= height; ++row) {
        for (int column = -1; column <= width; ++column)
            PutByte(CellAddress(at, row, column), 0x10);
    }
    for (int row = 0; row < height; ++row) {
        if (static_cast<int>(rows[row].size()) != width)
            Fail("rows of different widths");
        for (int column = 0; column < width; ++column)
            PutByte(CellAddress(at, row, column), CellByte(rows[row][column]));
    }
}

Window ShowWindow(Display* display, const std::string& title, const std::string& program,
                  int width, int height) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(
        display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
        static_cast<unsigned>(height + kMenuHeight), 0, BlackPixel(display, screen),
        WhitePixel(display, screen));
    // WM_NAME, WM_CLIENT_MACHINE and the rest, as a real program sets them.
    XClassHint programClass{const_cast<char*>(program.c_str()), const_cast<char*>(program.c_str())};
    Xutf8SetWMProperties(display, window, title.c_str(), title.c_str(), nullptr, 0, nullptr,
                         nullptr, program.empty() ? nullptr : &programClass);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XMapRaised(display, window);
    for (XEvent event; XNextEvent(display, &event), event.type != MapNotify;) {
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    // Ends with the test that started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::string version = "xp";
    std::string title = "扫雷";
    std::string program;
    std::string logPath;
    int difficulty = 3;
    int mines = -1;
    std::vector<std::string> rows;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--version" && hasValue)
            version = argv[++i];
        else if (arg == "--title" && hasValue)
            title = argv[++i];
        else if (arg == "--program" && hasValue)
            program = argv[++i];
        else if (arg == "--log" && hasValue)
            logPath = argv[++i];
        else if (arg == "--difficulty" && hasValue)
            difficulty = std::atoi(argv[++i]);
        else if (arg == "--mines" && hasValue)
            mines = std::atoi(argv[++i]);
        else
            rows.push_back(arg);
    }
    if (logPath.empty())
        Fail("no --log");
    if (mines < 0) {
        mines = 0;
        for (const std::string& row : rows)
            for (const char c : row)
                mines += c == '*' || c == 'F';
    }
    const GameVersion game = version == "2000" ? GameVersion::Windows2000 : GameVersion::WindowsXP;
    LayOutBoard(AddressesFor(game), rows, difficulty, mines);

    FILE* log = std::fopen(logPath.c_str(), "w");
    if (!log)
        Fail("cannot write " + logPath);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("no X display");
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const ClientSize client = GameClientSize(width, static_cast<int>(rows.size()));
    const Window window = ShowWindow(display, title, program, client.width, client.height);
    const Atom mark = XInternAtom(display, "VELUNDO_FAKE_MARK", False);
    std::printf("ready %lu\n", window);
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress || event.type == ButtonRelease) {
            std::fprintf(log, "%s %u %d %d\n", event.type == ButtonPress ? "down" : "up",
                         event.xbutton.button, event.xbutton.x, event.xbutton.y - kMenuHeight);
            std::fflush(log);
        } else if (event.type == ClientMessage && event.xclient.message_type == mark) {
            std::fprintf(log, "mark\n");
            std::fflush(log);
        }
    }
}
