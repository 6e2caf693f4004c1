// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the helper's end-to-end tests share: starting programs with their
// output on a pipe, an Xvfb server of their own, waiting on a loaded
// machine, and reading the root window's lists.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velundo::minesweeper::testing {

using Lines = std::vector<std::string>;

// Starts `args` with its standard output (or, with `outputFd` 3, that
// descriptor) on a pipe; returns the child and the pipe's reading end.
inline std::pair<pid_t, int> SpawnWithPipe(const std::vector<std::string>& args, int outputFd) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], outputFd);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        return {-1, -1};
    }
    return {child, fds[0]};
}

// Starts `args` with its output left where ours goes.
inline pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

// Whether `condition` comes true within a minute: a loaded machine can be slow.
inline bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The root window's property `name` of window ids.
inline std::vector<Window> RootWindows(Display* display, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False),
                           0, 1024, False, XA_WINDOW, &type, &format, &count, &remaining, &data)
            == Success
        && data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        windows.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return windows;
}

// One line from `fd`, waiting at most a minute.
inline std::string ReadLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return line;
        line += c;
    }
    return line;
}

inline void Stop(pid_t& child) {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    child = -1;
}

// An Xvfb server with XTEST on a display number it finds free; DISPLAY is
// set to it. Returns the server, or -1.
inline pid_t StartXvfb() {
    auto [xvfb, output] =
        SpawnWithPipe({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                       "-noreset", "+extension", "XTEST"},
                      3);
    if (xvfb <= 0)
        return -1;
    const std::string display = ReadLine(output);
    close(output);
    if (display.empty()) {
        Stop(xvfb);
        return -1;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return xvfb;
}

}  // namespace velundo::minesweeper::testing
