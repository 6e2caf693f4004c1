// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QList>
#include <functional>

namespace velundo {

// The application object of the keystroke benchmarks. It watches every event
// the program handles, so that it can tell which widgets painted in a round of
// painting and when that round went to the screen: for Qt that is when the
// window's update request has been handled (painted and flushed); on X also
// once the server has taken the picture.
class PaintClock : public QApplication {
public:
    PaintClock(int& argc, char** argv);

    // Delivers an input with `deliver`; the nanoseconds from then to the end
    // of the first round of painting by which each of `shows` (itself or a
    // child) has painted, or -1 when that takes longer than `limitMs`.
    long long timeToPaint(const std::function<void()>& deliver, const QList<QWidget*>& shows,
                          int limitMs = 5000);
    // Of the last timeToPaint, the nanoseconds until its input had been
    // handled (the search and the filling of the controls, before painting),
    // and the processor time the program took in all (a busy machine adds
    // waiting to the time to paint, not to this).
    long long handledNs() const { return handledNs_; }
    long long processorNs() const { return processorNs_; }

    // Lets pending work and painting run until the program has been quiet
    // (no update requests, no paints) for `quietMs`.
    void settle(int quietMs = 10);

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Returns once the window system has handled what was sent to it.
    void waitForServer();

    QList<QWidget*> waiting_;      // widgets of the answer that have not painted yet
    bool measuring_ = false;
    long long paintedNs_ = -1;     // when the answer was on the screen
    long long handledNs_ = -1;
    long long processorNs_ = -1;
    long long lastActivityNs_ = 0;
};

// CLOCK_MONOTONIC in nanoseconds.
long long MonotonicNs();

// The processor time this process has used (all threads), in nanoseconds.
long long ProcessorNs();

}  // namespace velundo
