// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/x11_game_access.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velundo::minesweeper {

namespace {

// Titles of the game's window: the Chinese game's, then the English game's.
constexpr const char* kGameTitles[] = {"扫雷", "Minesweeper"};
// Wine names a window's class after its program. A title in the ANSI code
// page of another language comes out as "??", so the game's window is also
// known by its program.
constexpr const char* kGameProgram = "winmine.exe";

// X errors on our own connection (the game window closing under us) are
// answered by the call that caused them; errors on other connections go to
// whoever handled them before.
Display* g_trappedDisplay = nullptr;
int (*g_previousErrorHandler)(Display*, XErrorEvent*) = nullptr;
bool g_errorSeen = false;

int TrapError(Display* display, XErrorEvent* error) {
    if (display == g_trappedDisplay) {
        g_errorSeen = true;
        return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

Atom AtomNamed(Display* display, const char* name) { return XInternAtom(display, name, False); }

// Hands the items of a window property to `use`, with their format (8 or 32).
template <typename Use>
void WithProperty(Display* display, Window window, const char* name, Atom type, Use use) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 1 << 16, False, type,
                           &actualType, &actualFormat, &count, &remaining, &data)
            == Success
        && data)
        use(actualFormat, data, count);
    if (data)
        XFree(data);
}

// A property of 32-bit items (CARDINAL, WINDOW, ATOM): Xlib hands them out as longs.
std::vector<unsigned long> LongProperty(Display* display, Window window, const char* name,
                                        Atom type) {
    std::vector<unsigned long> values;
    WithProperty(display, window, name, type,
                 [&](int format, unsigned char* data, unsigned long count) {
                     if (format != 32)
                         return;
                     const auto* items = reinterpret_cast<const unsigned long*>(data);
                     values.assign(items, items + count);
                 });
    return values;
}

std::optional<std::string> TextProperty(Display* display, Window window, const char* name,
                                        Atom type) {
    std::optional<std::string> text;
    WithProperty(display, window, name, type,
                 [&](int format, unsigned char* data, unsigned long count) {
                     if (format == 8)
                         text.emplace(reinterpret_cast<const char*>(data), count);
                 });
    return text;
}

// The window's title in UTF-8: _NET_WM_NAME, else WM_NAME in whatever
// encoding its owner used.
std::string WindowTitle(Display* display, Window window) {
    if (auto title =
            TextProperty(display, window, "_NET_WM_NAME", AtomNamed(display, "UTF8_STRING")))
        return *title;
    XTextProperty property{};
    std::string title;
    if (XGetWMName(display, window, &property) && property.value) {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
            if (count > 0 && list[0])
                title = list[0];
            XFreeStringList(list);
        }
        XFree(property.value);
    }
    return title;
}

// Top-level windows: the window manager's client list, or else the root's
// children and their children (a frame holds its client one level down).
std::vector<Window> TopLevelWindows(Display* display, Window root) {
    std::vector<unsigned long> clients = LongProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW);
    if (!clients.empty())
        return {clients.begin(), clients.end()};
    std::vector<Window> windows;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return windows;
    for (unsigned i = 0; i < count; ++i) {
        windows.push_back(children[i]);
        Window* grandChildren = nullptr;
        unsigned grandCount = 0;
        if (XQueryTree(display, children[i], &rootReturn, &parent, &grandChildren, &grandCount)) {
            windows.insert(windows.end(), grandChildren, grandChildren + grandCount);
            if (grandChildren)
                XFree(grandChildren);
        }
    }
    if (children)
        XFree(children);
    return windows;
}

bool IsGameProgram(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const auto named = [](const char* name) { return name && strcasecmp(name, kGameProgram) == 0; };
    const bool game = named(hint.res_name) || named(hint.res_class);
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return game;
}

Window FindGameWindow(Display* display, Window root) {
    const std::vector<Window> windows = TopLevelWindows(display, root);
    for (const char* title : kGameTitles) {
        for (const Window window : windows) {
            if (WindowTitle(display, window) == title)
                return window;
        }
    }
    for (const Window window : windows) {
        if (IsGameProgram(display, window))
            return window;
    }
    return 0;
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

int PtraceScope() {
    std::ifstream file("/proc/sys/kernel/yama/ptrace_scope");
    int scope = -1;
    if (!(file >> scope))
        return -1;
    return scope;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty())
            continue;
        const std::string candidate = folder + "/" + name;
        if (IsRegularFile(candidate) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace

std::string InstalledGamePath(const char* winePrefix, const char* home) {
    std::string prefix;
    if (winePrefix && *winePrefix)
        prefix = winePrefix;
    else if (home && *home)
        prefix = std::string(home) + "/.wine";
    else
        return {};
    // A 64-bit prefix keeps 32-bit system programs in syswow64.
    for (const char* folder : {"/drive_c/windows/system32/", "/drive_c/windows/syswow64/"}) {
        const std::string path = prefix + folder + "winmine.exe";
        if (IsRegularFile(path))
            return path;
    }
    return {};
}

std::string ReadRefusedMessage(int ptraceScope) {
    std::string message = "系统不允许本程序读取扫雷的内存（没有 ptrace 权限）。";
    switch (ptraceScope) {
    case 1:
        message +=
            "Yama 的 ptrace_scope 设置为 1，只能读取本程序自己启动的程序："
            "请关闭扫雷，再点击“自动扫雷”并在提示“现在要运行扫雷程序吗？”时选“是”，"
            "或者用“sudo sysctl kernel.yama.ptrace_scope=0”放宽这个限制。";
        break;
    case 2:
        message +=
            "Yama 的 ptrace_scope 设置为 2，只有管理员权限（CAP_SYS_PTRACE）才能读取："
            "可以用“sudo sysctl kernel.yama.ptrace_scope=0”放宽这个限制。";
        break;
    case 3:
        message +=
            "Yama 的 ptrace_scope 设置为 3，系统禁止读取其他程序的内存，重新启动前无法放宽。";
        break;
    default: message += "扫雷可能是以另一个用户的身份运行的。"; break;
    }
    return message;
}

X11GameAccess::~X11GameAccess() { closeGame(); }

GameVersion X11GameAccess::systemGameVersion() {
    // Under Wine any copy of the game may run; the XP game is the common one.
    return GameVersion::WindowsXP;
}

OpenResult X11GameAccess::fail(std::string message) {
    closeGame();
    return {OpenResult::Failed, std::move(message)};
}

OpenResult X11GameAccess::openGame() {
    closeGame();
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        const char* name = std::getenv("DISPLAY");
        return fail(std::string("无法连接到 X 显示服务器（DISPLAY=") + (name ? name : "")
                    + "），找不到扫雷的窗口。");
    }
    g_previousErrorHandler = XSetErrorHandler(TrapError);
    g_trappedDisplay = display_;
    root_ = DefaultRootWindow(display_);

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        return fail("X 显示服务器没有 XTEST 扩展，无法向扫雷发送鼠标点击。");

    window_ = FindGameWindow(display_, root_);
    if (!window_) {
        closeGame();
        return {OpenResult::NotRunning, {}};
    }
    // The window's process id means something only on this machine.
    if (const auto machine = TextProperty(display_, window_, "WM_CLIENT_MACHINE", XA_STRING);
        machine && *machine != HostName())
        return fail("扫雷运行在另一台计算机（" + *machine + "）上，无法读取它的内存。");
    const std::vector<unsigned long> pid =
        LongProperty(display_, window_, "_NET_WM_PID", XA_CARDINAL);
    if (pid.empty() || pid[0] == 0)
        return fail("扫雷的窗口没有注明它的进程号（_NET_WM_PID），无法读取它的内存。");
    pid_ = static_cast<int>(pid[0]);

    // A read at address 0 tells whether we may read at all: it fails with
    // EFAULT when allowed, with EPERM when refused.
    errno = 0;
    if (!readByte(0) && (errno == EPERM || errno == ESRCH)) {
        if (errno == ESRCH) {
            closeGame();
            return {OpenResult::NotRunning, {}};
        }
        return fail(ReadRefusedMessage(PtraceScope()));
    }
    return {OpenResult::Opened, {}};
}

void X11GameAccess::closeGame() {
    if (display_) {
        // Never leave a button held down.
        for (unsigned button = 1; button <= 3; ++button) {
            if (buttonsDown_ & (1u << button))
                XTestFakeButtonEvent(display_, button, False, CurrentTime);
        }
        XSync(display_, False);
        XSetErrorHandler(g_previousErrorHandler);
        g_trappedDisplay = nullptr;
        g_previousErrorHandler = nullptr;
        XCloseDisplay(display_);
    }
    display_ = nullptr;
    root_ = window_ = 0;
    pid_ = 0;
    clientSize_ = {0, 0};
    buttonsDown_ = 0;
    cannotRaise_ = false;
    activationRefused_ = false;
}

std::optional<std::uint8_t> X11GameAccess::readByte(std::uint32_t address) {
    if (pid_ <= 0)
        return std::nullopt;
    std::uint8_t value = 0;
    iovec local{&value, 1};
    iovec remote{reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), 1};
    if (process_vm_readv(pid_, &local, 1, &remote, 1, 0) != 1)
        return std::nullopt;
    return value;
}

void X11GameAccess::setClientSize(ClientSize size) { clientSize_ = size; }

std::optional<X11GameAccess::ScreenPoint> X11GameAccess::screenPointOf(int clientX, int clientY) {
    if (!display_)
        return std::nullopt;
    g_errorSeen = false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window_, &attributes) || g_errorSeen)
        return std::nullopt;
    // The X window may hold more than the game's client area (its menu bar,
    // borders Wine draws itself); the client area sits at the bottom,
    // centred, with equal borders left, right and below.
    const int border = std::max(0, (attributes.width - clientSize_.width) / 2);
    const int top = std::max(0, attributes.height - border - clientSize_.height);
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display_, window_, root_, border + clientX, top + clientY, &x, &y,
                               &child)
        || g_errorSeen)
        return std::nullopt;
    return ScreenPoint{x, y};
}

bool X11GameAccess::pointIsOnGame(const ScreenPoint& point) {
    // Down the windows under the point, from the root: the game's own window
    // must be among them, so not a window over it and not a frame that is
    // already shown while the game's window is not.
    Window from = root_;
    for (int depth = 0; depth < 64; ++depth) {
        int x = 0, y = 0;
        Window child = 0;
        g_errorSeen = false;
        if (!XTranslateCoordinates(display_, root_, from, point.x, point.y, &x, &y, &child)
            || g_errorSeen || child == 0)
            return false;
        if (child == window_)
            return true;
        from = child;
    }
    return false;
}

void X11GameAccess::sendMouseMessage(MouseMessage message, std::uint32_t parameter) {
    if (!display_)
        return;
    const bool press = message == MouseMessage::LeftDown || message == MouseMessage::RightDown;
    const unsigned button =
        message == MouseMessage::LeftDown || message == MouseMessage::LeftUp ? 1 : 3;
    const unsigned bit = 1u << button;
    if (!press && !(buttonsDown_ & bit))
        return;   // its press never reached the game
    const int clientX = static_cast<int>(parameter & 0xFFFF);
    const int clientY = static_cast<int>(parameter >> 16);
    auto point = screenPointOf(clientX, clientY);
    // XTEST clicks whatever is at that place of the screen: make sure it is
    // the game, never another program.
    if (press && !(point && pointIsOnGame(*point))) {
        // Once the game could not be brought up, the remaining cells are not
        // waited for one by one.
        if (cannotRaise_)
            return;
        showInFront();
        // The window manager may put the game somewhere else as it shows it.
        const auto start = std::chrono::steady_clock::now();
        while (!((point = screenPointOf(clientX, clientY)) && pointIsOnGame(*point))) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
                cannotRaise_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!point)
        return;
    XTestFakeMotionEvent(display_, -1, point->x, point->y, CurrentTime);
    XTestFakeButtonEvent(display_, button, press ? True : False, CurrentTime);
    XSync(display_, False);
    buttonsDown_ = press ? buttonsDown_ | bit : buttonsDown_ & ~bit;
    waitForButton(button, press);
}

void X11GameAccess::waitForButton(unsigned button, bool down) {
    // A window manager's click-to-focus grab holds the pointer's events back
    // until it lets them through; the next event waits until this one has
    // changed the pointer's button state, so clicks arrive whole and in order.
    const unsigned mask = Button1Mask << (button - 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (;;) {
        Window rootReturn = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned state = 0;
        if (!XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &x, &y, &state))
            return;
        if (((state & mask) != 0) == down || std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void X11GameAccess::putPointer(int clientX, int clientY) {
    if (const auto point = screenPointOf(clientX, clientY)) {
        XTestFakeMotionEvent(display_, -1, point->x, point->y, CurrentTime);
        XSync(display_, False);
    }
}

bool X11GameAccess::isMinimized() {
    g_errorSeen = false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window_, &attributes) || g_errorSeen)
        return false;
    if (attributes.map_state != IsViewable)
        return true;
    const Atom hidden = AtomNamed(display_, "_NET_WM_STATE_HIDDEN");
    for (const unsigned long state : LongProperty(display_, window_, "_NET_WM_STATE", XA_ATOM)) {
        if (state == hidden)
            return true;
    }
    return false;
}

bool X11GameAccess::isInFront() {
    const std::vector<unsigned long> active =
        LongProperty(display_, root_, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return !active.empty() && active[0] == window_;
}

bool X11GameAccess::waitUntil(bool (X11GameAccess::*condition)(), int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!(this->*condition)()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void X11GameAccess::showInFront() {
    if (!display_)
        return;
    const bool minimized = isMinimized();
    if (!minimized && isInFront())
        return;
    if (LongProperty(display_, root_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) {
        // No window manager that speaks EWMH: map and raise it ourselves.
        XMapRaised(display_, window_);
        XSync(display_, False);
        return;
    }
    // Ask the window manager to restore and activate it, as a pager would.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = AtomNamed(display_, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;   // source: a pager or similar tool
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
    // A window manager may refuse; then asking again is enough, without waiting.
    if (activationRefused_)
        return;
    if (!waitUntil(&X11GameAccess::isInFront, 1000))
        activationRefused_ = true;
}

bool X11GameAccess::escapePressed() {
    if (!display_)
        return false;
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    const KeyCode escape = XKeysymToKeycode(display_, XK_Escape);
    return escape != 0 && (keys[escape / 8] & (1 << (escape % 8))) != 0;
}

StartResult X11GameAccess::startGame() {
    const std::string game = InstalledGamePath(std::getenv("WINEPREFIX"), std::getenv("HOME"));
    const std::string wine = FindProgram("wine");
    if (game.empty() || wine.empty())
        return StartResult::NotInstalled;
    std::string program = wine;
    std::string argument = game;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, wine.c_str(), nullptr, nullptr, argv, environ) != 0)
        return StartResult::NotInstalled;
    // The game stays our child, which lets a ptrace_scope of 1 allow reading
    // it; a waiting thread collects it when it ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return StartResult::Started;
}

std::unique_ptr<GameAccess> MakeSystemGameAccess() { return std::make_unique<X11GameAccess>(); }

}  // namespace velundo::minesweeper
