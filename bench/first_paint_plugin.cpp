// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt program by the start-up benchmark:
//   QT_PLUGIN_PATH=<build>/qt-plugins PROGRAM -plugin velundofirstpaint
// Once the first top-level window has painted and its picture went to the
// screen, prints "first-paint NS" (CLOCK_MONOTONIC, nanoseconds) and ends the
// program at once, without its shut-down.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace velundo {

namespace {

class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!seen_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            seen_ = true;
            // Runs once this round of painting has been flushed.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_plugin.json")
public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QStringLiteral("velundofirstpaint"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* watch = new FirstPaintWatch;
        QCoreApplication::instance()->installEventFilter(watch);
        return watch;
    }
};

}  // namespace velundo

#include "first_paint_plugin.moc"
