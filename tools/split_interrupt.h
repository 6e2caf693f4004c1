// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velundo {

// While it lives, SIGINT and SIGTERM only mark the split as interrupted, so
// that it can stop as a cancel does and remove what it wrote. When it ends,
// the signal's earlier handling comes back, and a signal that arrived
// meanwhile is raised again: the program then ends as it would have.
class SplitInterruptGuard {
public:
    SplitInterruptGuard();
    ~SplitInterruptGuard();
    SplitInterruptGuard(const SplitInterruptGuard&) = delete;
    SplitInterruptGuard& operator=(const SplitInterruptGuard&) = delete;

    static bool interrupted();

private:
    using Handler = void (*)(int);
    Handler previousInterrupt_;
    Handler previousTerminate_;
};

}  // namespace velundo
