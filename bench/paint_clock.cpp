// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/paint_clock.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <ctime>

#ifdef VELUNDO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace velundo {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long ProcessorNs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1000000000LL + used.tv_nsec;
}

PaintClock::PaintClock(int& argc, char** argv) : QApplication(argc, argv) {}

bool PaintClock::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (measuring_ && type == QEvent::Paint) {
        if (auto* painted = qobject_cast<QWidget*>(receiver)) {
            waiting_.removeIf([painted](QWidget* shows) {
                return shows == painted || shows->isAncestorOf(painted);
            });
        }
    }
    const bool handled = QApplication::notify(receiver, event);
    // The update request paints every dirty widget of a window and flushes
    // the window's picture to the window system.
    if (type == QEvent::UpdateRequest || type == QEvent::Paint)
        lastActivityNs_ = MonotonicNs();
    if (measuring_ && type == QEvent::UpdateRequest && waiting_.isEmpty() && paintedNs_ < 0) {
        waitForServer();
        paintedNs_ = MonotonicNs();
    }
    return handled;
}

long long PaintClock::timeToPaint(const std::function<void()>& deliver, const QList<QWidget*>& shows,
                                  int limitMs) {
    waiting_ = shows;
    paintedNs_ = -1;
    measuring_ = true;
    const long long processorStart = ProcessorNs();
    const long long start = MonotonicNs();
    deliver();
    handledNs_ = MonotonicNs() - start;
    const QDeadlineTimer limit(limitMs);
    while (paintedNs_ < 0 && !limit.hasExpired())
        processEvents(QEventLoop::AllEvents);
    measuring_ = false;
    processorNs_ = ProcessorNs() - processorStart;
    return paintedNs_ < 0 ? -1 : paintedNs_ - start;
}

void PaintClock::settle(int quietMs) {
    const long long quietNs = quietMs * 1000000LL;
    lastActivityNs_ = MonotonicNs();
    while (MonotonicNs() - lastActivityNs_ < quietNs) {
        processEvents(QEventLoop::AllEvents);
        QThread::usleep(500);
    }
    waitForServer();
}

void PaintClock::waitForServer() {
#ifdef VELUNDO_HAVE_XCB
    // A request with a reply: the server has handled all that came before it.
    if (auto* x11 = nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
#endif
}

}  // namespace velundo
