// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the Windows 2000/XP Minesweeper game, for the helper's tests
// under Wine. It is a small Windows program of ours, written only from what
// the helper relies on: the board and its header at the game's addresses
// (image base 0x01000000, the board page at 0x01005000, see board_page.ld), a
// window titled 扫雷 with a menu bar, and a client area of 16-pixel cells from
// (12, 55) below a strip of counters. It logs every mouse button message it
// gets, with the point and the cell it hits, and changes its board as a game
// does: a right press cycles a covered cell through flag, question mark and
// covered again, a left release opens it. A sweep therefore sees the board
// change under it.
//
//   stand-in.exe [--log FILE] [--version xp|2000] [--difficulty N] [--title T]
//                [--ansi-title] [ROW...]
//   stand-in.exe --probe
//
// Each ROW is one row of the board: '*' a covered mine, '.' a covered safe
// cell, 'F' a flagged mine, 'f' a wrongly flagged cell, '0'–'8' an opened
// cell. Without rows it plays kDefaultBoard; without --log it logs to the
// file named by the environment variable VELUNDO_STAND_IN_LOG, if any (that
// is how a test follows a game the helper started with no arguments). --ansi-title creates the window through the ANSI calls, with the
// title in the system's ANSI code page, as programs of the game's time did.
// The log starts with "ready" once the window is up; then one line per
// message, e.g. "left-down 20 60 row 0 column 0" or "right-up 90 30 outside",
// and "window minimized" / "window restored". WM_CLOSE ends the program.
// --probe only checks that the program runs where it must and exits.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

namespace {

// The game's data page, laid out at 0x01005000 by board_page.ld.
constexpr std::uintptr_t kPageAddress = 0x01005000;
__attribute__((section(".board"), used)) volatile std::uint8_t g_page[0x1000];

// Where the game keeps its board's header (32-bit numbers) and its first
// cell; rows are 32 bytes apart, with a border byte all around.
struct Layout {
    std::uint32_t mines, height, width, difficulty, firstCell;
};
constexpr Layout kXpLayout{0x01005330, 0x01005338, 0x01005334, 0x010056A0, 0x01005361};
constexpr Layout kWindows2000Layout{0x010052C4, 0x010052C8, 0x010052CC, 0x010052C0, 0x01005721};

constexpr std::uint8_t kBorder = 0x10;
constexpr std::uint8_t kMineBit = 0x80;
constexpr std::uint8_t kOpenedBit = 0x40;
constexpr std::uint8_t kCovered = 0x0F;
constexpr std::uint8_t kFlag = 0x0E;
constexpr std::uint8_t kQuestion = 0x0D;
constexpr std::uint8_t kExploded = 0xCC;   // an opened mine

// A beginner's board of 9 × 9 cells and 10 mines.
const wchar_t* const kDefaultBoard[] = {
    L"*.......*", L"...*.....", L".........", L"......*..", L"..*......",
    L".........", L"....*..*.", L"*........", L"......*.*"};

constexpr int kMaxRows = 24;
constexpr int kMaxColumns = 30;

// The client area: cells of 16 pixels from (12, 55), a margin of 12 pixels
// left, right and below.
constexpr int kCell = 16;
constexpr int kBoardLeft = 12;
constexpr int kBoardTop = 55;

struct Game {
    Layout layout = kXpLayout;
    int rows = 0;
    int columns = 0;
    int mines = 0;
    HANDLE log = INVALID_HANDLE_VALUE;
    bool minimized = false;
};
Game g_game;

volatile std::uint8_t& Byte(std::uint32_t address) {
    return g_page[address - kPageAddress];
}

volatile std::uint8_t& Cell(int row, int column) {
    return Byte(g_game.layout.firstCell + 32u * static_cast<std::uint32_t>(row)
                + static_cast<std::uint32_t>(column));
}

void PutNumber(std::uint32_t address, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        Byte(address + static_cast<std::uint32_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

void WriteText(HANDLE file, const char* text) {
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);
}

// One line of the log, written whole and through at once, so that a test
// reading the file sees every message handled so far.
void Log(const char* line) {
    char text[128];
    wsprintfA(text, "%.120s\n", line);
    WriteText(g_game.log, text);
}

[[noreturn]] void Fail(const char* why) {
    WriteText(GetStdHandle(STD_ERROR_HANDLE), "stand-in: ");
    WriteText(GetStdHandle(STD_ERROR_HANDLE), why);
    WriteText(GetStdHandle(STD_ERROR_HANDLE), "\n");
    Log(why);
    ExitProcess(2);
}

bool SameText(const wchar_t* a, const wchar_t* b) { return lstrcmpW(a, b) == 0; }

std::uint8_t CellByte(wchar_t c) {
    switch (c) {
    case L'*': return kMineBit | kCovered;
    case L'.': return kCovered;
    case L'F': return kMineBit | kFlag;
    case L'f': return kFlag;
    default:
        if (c >= L'0' && c <= L'8')
            return static_cast<std::uint8_t>(kOpenedBit + (c - L'0'));
        Fail("unknown cell in a row");
    }
}

void LayOutBoard(const wchar_t* const* rows, int rowCount, int difficulty) {
    g_game.rows = rowCount;
    g_game.columns = rowCount ? lstrlenW(rows[0]) : 0;
    if (g_game.rows < 1 || g_game.rows > kMaxRows || g_game.columns < 1
        || g_game.columns > kMaxColumns)
        Fail("the board needs 1 to 24 rows of 1 to 30 cells");
    for (int row = -1; row <= g_game.rows; ++row) {
        for (int column = -1; column <= g_game.columns; ++column)
            Cell(row, column) = kBorder;
    }
    for (int row = 0; row < g_game.rows; ++row) {
        if (lstrlenW(rows[row]) != g_game.columns)
            Fail("rows of different widths");
        for (int column = 0; column < g_game.columns; ++column) {
            Cell(row, column) = CellByte(rows[row][column]);
            g_game.mines += (Cell(row, column) & kMineBit) != 0;
        }
    }
    PutNumber(g_game.layout.mines, static_cast<std::uint32_t>(g_game.mines));
    PutNumber(g_game.layout.height, static_cast<std::uint32_t>(g_game.rows));
    PutNumber(g_game.layout.width, static_cast<std::uint32_t>(g_game.columns));
    PutNumber(g_game.layout.difficulty, static_cast<std::uint32_t>(difficulty));
}

bool CellAt(int x, int y, int& row, int& column) {
    if (x < kBoardLeft || y < kBoardTop)
        return false;
    column = (x - kBoardLeft) / kCell;
    row = (y - kBoardTop) / kCell;
    return row < g_game.rows && column < g_game.columns;
}

int MinesAround(int row, int column) {
    int count = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c)
            count += (Cell(r, c) & kMineBit) != 0;
    }
    return count;
}

int FlagsOnBoard() {
    int count = 0;
    for (int row = 0; row < g_game.rows; ++row) {
        for (int column = 0; column < g_game.columns; ++column)
            count += (Cell(row, column) & ~kMineBit) == kFlag;
    }
    return count;
}

// What the game does with a click on a cell.
void PlayCell(UINT message, int row, int column) {
    volatile std::uint8_t& cell = Cell(row, column);
    if (cell & kOpenedBit)
        return;
    const std::uint8_t mine = cell & kMineBit;
    const std::uint8_t state = cell & ~kMineBit;
    if (message == WM_RBUTTONDOWN) {
        const std::uint8_t next = state == kCovered ? kFlag : state == kFlag ? kQuestion : kCovered;
        cell = mine | next;
    } else if (message == WM_LBUTTONUP && state != kFlag) {
        cell = mine ? kExploded
                    : static_cast<std::uint8_t>(kOpenedBit + MinesAround(row, column));
    }
}

RECT CellBox(int row, int column) {
    return {kBoardLeft + kCell * column, kBoardTop + kCell * row,
            kBoardLeft + kCell * (column + 1), kBoardTop + kCell * (row + 1)};
}

constexpr RECT kCounterBox{16, 15, 57, 40};

// Logs a click and plays it; only what it changed is drawn again, so that a
// sweep of hundreds of clicks is not slowed by drawing.
void TakeClick(HWND window, UINT message, LPARAM parameter) {
    const int x = static_cast<short>(LOWORD(parameter));
    const int y = static_cast<short>(HIWORD(parameter));
    const char* name = message == WM_LBUTTONDOWN ? "left-down"
                       : message == WM_LBUTTONUP ? "left-up"
                       : message == WM_RBUTTONDOWN ? "right-down"
                                                   : "right-up";
    char line[96];
    int row = 0, column = 0;
    if (CellAt(x, y, row, column)) {
        wsprintfA(line, "%s %d %d row %d column %d", name, x, y, row, column);
        PlayCell(message, row, column);
        const RECT box = CellBox(row, column);
        InvalidateRect(window, &box, FALSE);
        InvalidateRect(window, &kCounterBox, FALSE);
    } else {
        wsprintfA(line, "%s %d %d outside", name, x, y);
    }
    Log(line);
}

// Drawing: grey raised cells, flags and question marks on them, numbers on
// the opened ones, and the mine counter in the strip above.
void DrawCell(HDC dc, int row, int column) {
    const std::uint8_t cell = Cell(row, column);
    RECT box = CellBox(row, column);
    char text[2] = {0, 0};
    COLORREF color = RGB(0, 0, 0);
    if (cell & kOpenedBit) {
        const bool exploded = cell == kExploded;
        HBRUSH fill = CreateSolidBrush(exploded ? RGB(255, 0, 0) : RGB(192, 192, 192));
        FillRect(dc, &box, fill);
        DeleteObject(fill);
        FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        static constexpr COLORREF kNumberColors[] = {
            RGB(0, 0, 0),   RGB(0, 0, 255), RGB(0, 128, 0),   RGB(255, 0, 0),  RGB(0, 0, 128),
            RGB(128, 0, 0), RGB(0, 128, 128), RGB(0, 0, 0), RGB(128, 128, 128)};
        const int around = cell & 0x0F;
        if (exploded) {
            text[0] = '*';
        } else if (around > 0 && around <= 8) {
            text[0] = static_cast<char>('0' + around);
            color = kNumberColors[around];
        }
    } else {
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
        const std::uint8_t state = cell & ~kMineBit;
        if (state == kFlag) {
            text[0] = 'F';
            color = RGB(255, 0, 0);
        } else if (state == kQuestion) {
            text[0] = '?';
        }
    }
    if (text[0]) {
        SetTextColor(dc, color);
        DrawTextA(dc, text, 1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    RECT strip{9, 9, client.right - 9, 46};
    DrawEdge(dc, &strip, EDGE_SUNKEN, BF_RECT);
    RECT counter = kCounterBox;
    FillRect(dc, &counter, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    char remaining[16];
    wsprintfA(remaining, "%03d", g_game.mines - FlagsOnBoard());
    SetTextColor(dc, RGB(255, 0, 0));
    DrawTextA(dc, remaining, -1, &counter, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT board{kBoardLeft - 3, kBoardTop - 3, client.right - 9, client.bottom - 9};
    DrawEdge(dc, &board, EDGE_SUNKEN, BF_RECT);
    for (int row = 0; row < g_game.rows; ++row) {
        for (int column = 0; column < g_game.columns; ++column) {
            RECT box = CellBox(row, column), overlap;
            if (IntersectRect(&overlap, &box, &paint.rcPaint))
                DrawCell(dc, row, column);
        }
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        TakeClick(window, message, lParam);
        return 0;
    case WM_PAINT: Paint(window); return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED && !g_game.minimized)
            Log("window minimized");
        else if (wParam != SIZE_MINIMIZED && g_game.minimized)
            Log("window restored");
        g_game.minimized = wParam == SIZE_MINIMIZED;
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        Log("closed");
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    // An ANSI window's texts come in the ANSI code page.
    return IsWindowUnicode(window) ? DefWindowProcW(window, message, wParam, lParam)
                                   : DefWindowProcA(window, message, wParam, lParam);
}

HMENU MakeMenu() {
    HMENU game = CreatePopupMenu();
    AppendMenuW(game, MF_STRING, IDCANCEL, L"退出(&X)");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING | MF_GRAYED, 0, L"关于(&A)");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"游戏(&G)");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"帮助(&H)");
    return bar;
}

HWND MakeWindow(HINSTANCE instance, const wchar_t* title, bool ansiTitle) {
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kCell * g_game.columns + 2 * kBoardLeft,
               kCell * g_game.rows + kBoardTop + kBoardLeft};
    AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HMENU menu = MakeMenu();
    if (!ansiTitle) {
        WNDCLASSW type{};
        type.lpfnWndProc = WindowProcedure;
        type.hInstance = instance;
        type.hCursor = LoadCursor(nullptr, IDC_ARROW);
        type.lpszClassName = L"VelundoStandInGame";
        RegisterClassW(&type);
        return CreateWindowExW(0, type.lpszClassName, title, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                               width, height, nullptr, menu, instance, nullptr);
    }
    char ansi[64] = {};
    WideCharToMultiByte(CP_ACP, 0, title, -1, ansi, sizeof ansi - 1, nullptr, nullptr);
    WNDCLASSA type{};
    type.lpfnWndProc = WindowProcedure;
    type.hInstance = instance;
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.lpszClassName = "VelundoStandInGame";
    RegisterClassA(&type);
    return CreateWindowExA(0, type.lpszClassName, ansi, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           width, height, nullptr, menu, instance, nullptr);
}

// The window must end up with the game's client size, whatever the menu
// bar took (a narrow window wraps its menu onto two lines).
void FitClientArea(HWND window) {
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    const int wantWidth = kCell * g_game.columns + 2 * kBoardLeft;
    const int wantHeight = kCell * g_game.rows + kBoardTop + kBoardLeft;
    const int extraWidth = wantWidth - (client.right - client.left);
    const int extraHeight = wantHeight - (client.bottom - client.top);
    if (extraWidth || extraHeight)
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + extraWidth,
                     outer.bottom - outer.top + extraHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Everything rests on the image sitting where the game's does.
    if (reinterpret_cast<std::uintptr_t>(g_page) != kPageAddress)
        Fail("the board page is not at 0x01005000: the image was moved");
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const wchar_t* logPath = nullptr;
    const wchar_t* title = L"扫雷";
    bool ansiTitle = false;
    int difficulty = 3;
    wchar_t* rows[kMaxRows + 1];
    int rowCount = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (SameText(argv[i], L"--probe"))
            return 0;
        if (SameText(argv[i], L"--log") && hasValue)
            logPath = argv[++i];
        else if (SameText(argv[i], L"--version") && hasValue)
            g_game.layout = SameText(argv[++i], L"2000") ? kWindows2000Layout : kXpLayout;
        else if (SameText(argv[i], L"--difficulty") && hasValue)
            difficulty = argv[++i][0] - L'0';
        else if (SameText(argv[i], L"--title") && hasValue)
            title = argv[++i];
        else if (SameText(argv[i], L"--ansi-title"))
            ansiTitle = true;
        else if (rowCount < kMaxRows + 1)
            rows[rowCount++] = argv[i];
    }
    wchar_t logFromEnvironment[MAX_PATH];
    if (!logPath
        && GetEnvironmentVariableW(L"VELUNDO_STAND_IN_LOG", logFromEnvironment, MAX_PATH) - 1u
               < MAX_PATH - 1u)
        logPath = logFromEnvironment;
    if (logPath) {
        g_game.log = CreateFileW(logPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (g_game.log == INVALID_HANDLE_VALUE)
            Fail("cannot write the log");
    }
    if (rowCount > 0)
        LayOutBoard(rows, rowCount, difficulty);
    else
        LayOutBoard(kDefaultBoard, sizeof kDefaultBoard / sizeof *kDefaultBoard, 0);

    HWND window = MakeWindow(instance, title, ansiTitle);
    if (!window)
        Fail("cannot create the window");
    FitClientArea(window);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    RECT client;
    GetClientRect(window, &client);
    char ready[64];
    wsprintfA(ready, "ready %dx%d", static_cast<int>(client.right), static_cast<int>(client.bottom));
    Log(ready);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CloseHandle(g_game.log);
    return 0;
}
