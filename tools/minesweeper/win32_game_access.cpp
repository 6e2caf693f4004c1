// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/win32_game_access.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace velundo::minesweeper {

namespace {

// Titles of the game's window: the Chinese game's, then the English game's.
// Looked up by their UTF-16 names, so they match whatever the system's ANSI
// code page is.
constexpr const wchar_t* kGameTitles[] = {L"扫雷", L"Minesweeper"};

constexpr DWORD kMemoryReadAccess = 0x0010;   // PROCESS_VM_READ
constexpr int kEscapeKey = 27;                // VK_ESCAPE
constexpr int kShowRestore = 9;               // SW_RESTORE

HWND Window(void* window) { return static_cast<HWND>(window); }

}  // namespace

Win32GameAccess::~Win32GameAccess() { closeGame(); }

GameVersion Win32GameAccess::systemGameVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    if (!GetVersionExA(&info))
        return GameVersion::Unsupported;
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    return GameVersionForSystem(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

OpenResult Win32GameAccess::openGame() {
    closeGame();
    HWND window = nullptr;
    for (const wchar_t* title : kGameTitles) {
        window = FindWindowW(nullptr, title);
        if (window)
            break;
    }
    if (!window)
        return {OpenResult::NotRunning, {}};
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(kMemoryReadAccess, FALSE, processId);
    if (!process) {
        if (GetLastError() == ERROR_ACCESS_DENIED)
            return {OpenResult::Failed,
                    "系统不允许本程序读取扫雷的内存：扫雷可能是以管理员或另一个用户的身份运行的。"};
        return {OpenResult::NotRunning, {}};
    }
    window_ = window;
    process_ = process;
    return {OpenResult::Opened, {}};
}

void Win32GameAccess::closeGame() {
    if (process_)
        CloseHandle(static_cast<HANDLE>(process_));
    process_ = nullptr;
    window_ = nullptr;
}

std::optional<std::uint8_t> Win32GameAccess::readByte(std::uint32_t address) {
    if (!process_)
        return std::nullopt;
    std::uint8_t value = 0;
    SIZE_T read = 0;
    if (!ReadProcessMemory(static_cast<HANDLE>(process_),
                           reinterpret_cast<LPCVOID>(static_cast<ULONG_PTR>(address)), &value, 1,
                           &read)
        || read != 1)
        return std::nullopt;
    return value;
}

void Win32GameAccess::sendMouseMessage(MouseMessage message, std::uint32_t parameter) {
    if (!window_)
        return;
    // Synchronous: returns once the game has handled the message.
    SendMessageA(Window(window_), static_cast<UINT>(message), 0, static_cast<LPARAM>(parameter));
}

void Win32GameAccess::putPointer(int clientX, int clientY) {
    if (!window_)
        return;
    POINT point{clientX, clientY};
    if (ClientToScreen(Window(window_), &point))
        SetCursorPos(point.x, point.y);
}

void Win32GameAccess::showInFront() {
    if (!window_)
        return;
    if (IsIconic(Window(window_)))
        ShowWindow(Window(window_), kShowRestore);
    if (GetForegroundWindow() != Window(window_))
        SetForegroundWindow(Window(window_));
}

bool Win32GameAccess::escapePressed() { return GetAsyncKeyState(kEscapeKey) != 0; }

StartResult Win32GameAccess::startGame() {
    char folder[256] = {};
    GetSystemDirectoryA(folder, sizeof folder);
    folder[sizeof folder - 1] = '\0';
    const std::string path = std::string(folder) + "\\winmine.exe";   // cut at the first NUL
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return StartResult::NotInstalled;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    std::string commandLine = "\"" + path + "\"";
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started))
        return StartResult::NotInstalled;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return StartResult::Started;
}

std::unique_ptr<GameAccess> MakeSystemGameAccess() { return std::make_unique<Win32GameAccess>(); }

}  // namespace velundo::minesweeper
