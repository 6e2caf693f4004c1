// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/split_interrupt.h"

#include <csignal>

namespace velundo {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void NoteSignal(int signal) { caughtSignal = signal; }

// Catches `signal` unless it is ignored (a program started in the background
// keeps ignoring SIGINT). Returns the earlier handler.
void (*Catch(int signal))(int) {
    void (*previous)(int) = std::signal(signal, NoteSignal);
    if (previous == SIG_IGN)
        std::signal(signal, SIG_IGN);
    return previous;
}

}  // namespace

SplitInterruptGuard::SplitInterruptGuard() {
    caughtSignal = 0;
    previousInterrupt_ = Catch(SIGINT);
    previousTerminate_ = Catch(SIGTERM);
}

SplitInterruptGuard::~SplitInterruptGuard() {
    std::signal(SIGINT, previousInterrupt_ == SIG_ERR ? SIG_DFL : previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_ == SIG_ERR ? SIG_DFL : previousTerminate_);
    if (const int signal = caughtSignal) {
        caughtSignal = 0;
        std::raise(signal);
    }
}

bool SplitInterruptGuard::interrupted() { return caughtSignal != 0; }

}  // namespace velundo
