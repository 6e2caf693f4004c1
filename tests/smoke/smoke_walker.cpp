// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/smoke/smoke_walker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QRegularExpression>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace velundo::smoke {

namespace {

constexpr int kSilenceLimitSeconds = 120;
constexpr int kMostChoices = 40;

std::atomic<bool> g_walkOver{false};

long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Say(const QString& text) {
    std::fprintf(stdout, "smoke: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// What a user may paste into a box by mistake.
QList<QPair<QString, QString>> JunkTexts() {
    QString lone;
    lone += QChar(0xD800);
    lone += u'a';
    lone += QChar(0xDC00);
    lone += QChar(0xDFFF);
    lone += QChar(0xD83D);

    QString controls = QStringLiteral("\x01\x02\t\r\n\x1b[31m\x7f");
    controls += QChar(0);
    controls += QChar(0x85);
    controls += QChar(0x2028);
    controls += QChar(0x202E);
    controls += QStringLiteral("abc");

    QString tenThousand;
    while (tenThousand.size() < 10000)
        tenThousand += QStringLiteral("汉字ab12，😀 ");
    tenThousand.truncate(10000);

    return {
        {QStringLiteral("emoji"), QStringLiteral("😀👍🏽🇨🇳字")},
        {QStringLiteral("lone surrogates"), lone},
        {QStringLiteral("control characters"), controls},
        {QStringLiteral("10,000 characters"), tenThousand},
        {QStringLiteral("long number"), QStringLiteral("99999999999999999999999999999")},
        {QStringLiteral("one space"), QStringLiteral(" ")},
    };
}

// A screen of the program, as opposed to a message box or another dialog:
// screens have a return control.
bool IsScreen(const QWidget* widget) {
    return widget && widget->metaObject()->indexOfSlot("returnToMenu()") >= 0;
}

QString EntryNumber(const QWidget* entry) {
    static const QRegularExpression digits(QStringLiteral("\\d+$"));
    return digits.match(entry->objectName()).captured().rightJustified(2, u'0');
}

// Points at a widget: the pointer goes there, and the widget gets its move at
// once (the window system's own move arrives later, at the same place).
void Hover(QWidget* widget) {
    const QPoint place(5, 5);
    QCursor::setPos(widget->mapToGlobal(place));
    QMouseEvent move(QEvent::MouseMove, place, widget->mapToGlobal(place), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QCoreApplication::processEvents();
}

long PeakMemoryKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// What is resident now, in KiB, by where it comes from: font files, the
// program's own file (code and the texts it carries), shared libraries,
// anonymous memory (heap, stacks), and the rest (memory shared with the X
// server and the like).
QString ResidentByKind() {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
    long fonts = 0, own = 0, libraries = 0, anonymous = 0, other = 0;
    long* kind = &other;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            // A mapping's first line: address range, permissions, offset, device, inode, path.
            const QByteArray path = fields.value(5);
            if (path.isEmpty() || path.startsWith("[heap]") || path.startsWith("[stack"))
                kind = &anonymous;
            else if (path.startsWith("/usr/share/fonts/"))
                kind = &fonts;
            else if (path == program)
                kind = &own;
            else if (path.contains(".so"))
                kind = &libraries;
            else
                kind = &other;
        } else if (line.startsWith("Rss:")) {
            *kind += fields.value(1).toLong();
        }
    }
    return QStringLiteral("fonts %1 KiB, program file %2 KiB, libraries %3 KiB, anonymous %4 KiB, other %5 KiB")
        .arg(fonts).arg(own).arg(libraries).arg(anonymous).arg(other);
}

}  // namespace

WalkSettings ParseWalkSettings(const QString& text) {
    WalkSettings settings;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        if (item == QStringLiteral("walk"))
            settings.junk = false;
        else if (item == QStringLiteral("junk"))
            settings.junk = true;
        else if (item.startsWith(QStringLiteral("shots=")))
            settings.screenshots = item.mid(6);
    }
    return settings;
}

SmokeWalker::SmokeWalker(WalkSettings settings) : settings_(std::move(settings)), lastBeat_(Now()) {
    std::atexit([] {
        if (!g_walkOver) {
            std::fprintf(stderr, "smoke: FAILED: the program ended before the walk was over\n");
            std::_Exit(3);
        }
    });
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");

    auto* beat = new QTimer(this);
    connect(beat, &QTimer::timeout, this, [this] { lastBeat_ = Now(); });
    beat->start(250);
    auto* popups = new QTimer(this);
    connect(popups, &QTimer::timeout, this, &SmokeWalker::dismissPopups);
    popups->start(100);
    watchdog_ = std::make_unique<std::thread>([this] {
        while (!stopWatching_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (Now() - lastBeat_ > kSilenceLimitSeconds * 1000) {
                std::lock_guard lock(stepMutex_);
                std::fprintf(stderr, "smoke: FAILED: no answer for %d s while %s\n", kSilenceLimitSeconds,
                             step_.c_str());
                std::_Exit(4);
            }
        }
    });
    // Runs once the program's event loop has started.
    QTimer::singleShot(0, this, &SmokeWalker::start);
}

SmokeWalker::~SmokeWalker() {
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    stopWatching_ = true;
    if (watchdog_ && watchdog_->joinable())
        watchdog_->join();
}

void SmokeWalker::openUrl(const QUrl& url) {
    ++urls_;
    Say(QStringLiteral("  asked to open %1").arg(url.toString()));
}

void SmokeWalker::step(const QString& what) {
    std::lock_guard lock(stepMutex_);
    step_ = what.toStdString();
}

void SmokeWalker::fail(const QString& what) {
    failures_ << what;
    Say(QStringLiteral("FAULT: ") + what);
}

void SmokeWalker::start() {
    QWidget* menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("主") && top->isVisible())
                menu = top;
        }
        return menu != nullptr;
    }, 30000);
    if (!shown || !QTest::qWaitForWindowExposed(menu->windowHandle())) {
        fail(QStringLiteral("the main window did not show"));
        g_walkOver = true;
        QCoreApplication::exit(1);
        return;
    }
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        fail(QStringLiteral("no font for Simplified Chinese is installed"));
    if (!settings_.screenshots.isEmpty())
        QDir().mkpath(settings_.screenshots);
    screenshot(menu, QStringLiteral("menu"));
    Say(QStringLiteral("menu shown; peak memory %1 KiB").arg(PeakMemoryKiB()));
    walk(menu);

    Say(QStringLiteral("%1 screens, %2 boxes, %3 choices, %4 message boxes, %5 pages or mails asked for, "
                       "%6 screenshots; peak memory %7 KiB")
            .arg(screens_).arg(boxes_).arg(choices_).arg(popups_).arg(urls_).arg(shots_)
            .arg(PeakMemoryKiB()));
    Say(QStringLiteral("resident at the end: ") + ResidentByKind());
    stopWatching_ = true;
    watchdog_->join();
    g_walkOver = true;
    if (!failures_.isEmpty()) {
        Say(QStringLiteral("FAILED: %1 faults").arg(failures_.size()));
        QCoreApplication::exit(1);
        return;
    }
    Say(QStringLiteral("walk finished"));
    // Leaves through the program's own exit picture.
    if (auto* exit = menu->findChild<QWidget*>(QStringLiteral("Image5")))
        QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    QTimer::singleShot(10000, [] { QCoreApplication::exit(5); });   // the exit picture did nothing
}

void SmokeWalker::walk(QWidget* menu) {
    static const QRegularExpression entryName(QStringLiteral("^LblBtn\\d+$"));
    for (const char* groupPicture : {"Image1", "Image2", "Image3", "Image4", "Image6"}) {
        auto* picture = menu->findChild<QWidget*>(QString::fromLatin1(groupPicture));
        if (!picture) {
            fail(QStringLiteral("no group picture %1").arg(QString::fromLatin1(groupPicture)));
            continue;
        }
        Hover(picture);
        QList<QLabel*> entries;
        for (QLabel* label : menu->findChildren<QLabel*>(entryName)) {
            if (label->isVisible() && !label->text().isEmpty())
                entries << label;
        }
        std::sort(entries.begin(), entries.end(), [](QLabel* a, QLabel* b) {
            return EntryNumber(a) < EntryNumber(b);
        });
        if (entries.isEmpty())
            fail(QStringLiteral("pointing at %1 shows no entries").arg(QString::fromLatin1(groupPicture)));
        for (QLabel* entry : entries) {
            Hover(picture);   // the group shows again
            if (entry->isVisible())
                visitEntry(menu, entry);
            else
                fail(QStringLiteral("entry %1 went away").arg(entry->text()));
        }
    }
}

void SmokeWalker::visitEntry(QWidget* menu, QWidget* entry) {
    entryCaption_ = qobject_cast<QLabel*>(entry)->text();
    entryNumber_ = EntryNumber(entry);
    Say(QStringLiteral("entry %1 %2").arg(entryNumber_, entryCaption_));
    step(QStringLiteral("opening entry %1 %2").arg(entryNumber_, entryCaption_));

    screen_ = nullptr;
    attempts_ = 0;
    menuLoopLevel_ = QThread::currentThread()->loopLevel();
    // The press shows the screen modally and returns once it is closed; the
    // screen is exercised from inside its own event loop.
    const int visit = ++visit_;
    QTimer::singleShot(0, this, [this, visit] { tryExercise(visit); });
    QTest::mousePress(entry, Qt::LeftButton, {}, entry->rect().center());
    QTest::mouseRelease(entry, Qt::LeftButton, {}, entry->rect().center());
    QCoreApplication::processEvents();
    ++visit_;   // a late attempt of this visit does nothing

    if (QWidget* left = QApplication::activeModalWidget())
        fail(QStringLiteral("%1: a window is still open after the return: %2").arg(entryCaption_, left->windowTitle()));
    if (!menu->isVisible())
        fail(QStringLiteral("%1: the main window is gone after the return").arg(entryCaption_));
    bool answered = false;
    QTimer::singleShot(0, this, [&answered] { answered = true; });
    if (!QTest::qWaitFor([&answered] { return answered; }, 30000))
        fail(QStringLiteral("%1: the menu does not answer after the return").arg(entryCaption_));
    if (screen_)
        ++screens_;
    else
        Say(QStringLiteral("  (no screen)"));
    screen_ = nullptr;
    Say(QStringLiteral("  peak memory %1 KiB").arg(PeakMemoryKiB()));
}

void SmokeWalker::tryExercise(int visit) {
    if (visit != visit_)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;   // the entry opened no screen
    if (!IsScreen(modal) || QThread::currentThread()->loopLevel() != menuLoopLevel_ + 1) {
        // Still starting up, or a message box over it: later.
        if (++attempts_ < 1200)
            QTimer::singleShot(50, this, [this, visit] { tryExercise(visit); });
        else
            fail(QStringLiteral("%1: the screen never settled").arg(entryCaption_));
        return;
    }
    screen_ = modal;
    exerciseScreen();
    QMetaObject::invokeMethod(modal, "returnToMenu");
}

void SmokeWalker::exerciseScreen() {
    QWidget* screen = screen_;
    const QString number = entryNumber_;
    screenshot(screen, number + QStringLiteral("-open"));
    if (!settings_.junk)
        return;

    QSet<QObject*> done;
    exerciseControls(done);
    // Option buttons switch a screen's modes and show other controls.
    for (const QPointer<QRadioButton> option : screen->findChildren<QRadioButton*>()) {
        if (!option || !option->isVisible() || !option->isEnabled() || !stillOpen())
            continue;
        step(QStringLiteral("choosing option %1").arg(option->objectName()));
        Say(QStringLiteral("  option %1").arg(option->text()));
        QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
        QCoreApplication::processEvents();
        if (stillOpen())
            exerciseControls(done);
    }
    if (!stillOpen())
        fail(QStringLiteral("entry %1: the screen closed while it was exercised").arg(number));
    screenshot(screen, number + QStringLiteral("-junk"));
}

bool SmokeWalker::stillOpen() {
    // A message box over the screen is dismissed within a moment; one that
    // stays shows as a closed screen.
    (void)QTest::qWaitFor([this] {
        QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == screen_ || IsScreen(modal);
    }, 10000);
    return screen_ && screen_ == QApplication::activeModalWidget();
}

void SmokeWalker::exerciseControls(QSet<QObject*>& done) {
    const auto fresh = [&done](QWidget* widget) {
        return widget->isVisible() && widget->isEnabled() && !done.contains(widget);
    };
    // Every text box by type: one-line boxes (also those of combo boxes) and
    // editable multi-line boxes.
    QList<QPointer<QWidget>> boxes;
    for (QLineEdit* box : screen_->findChildren<QLineEdit*>()) {
        if (fresh(box) && !box->isReadOnly())
            boxes << box;
    }
    for (QPlainTextEdit* box : screen_->findChildren<QPlainTextEdit*>()) {
        if (fresh(box) && !box->isReadOnly())
            boxes << box;
    }
    for (QTextEdit* box : screen_->findChildren<QTextEdit*>()) {
        if (fresh(box) && !box->isReadOnly())
            boxes << box;
    }
    QList<QPointer<QComboBox>> combos;
    for (QComboBox* combo : screen_->findChildren<QComboBox*>()) {
        if (fresh(combo))
            combos << combo;
    }
    QList<QPointer<QAbstractItemView>> lists;
    for (QAbstractItemView* list : screen_->findChildren<QAbstractItemView*>()) {
        if (fresh(list))
            lists << list;
    }
    for (const auto& widget : boxes)
        done.insert(widget);
    for (const auto& widget : combos)
        done.insert(widget);
    for (const auto& widget : lists)
        done.insert(widget);
    if (!boxes.isEmpty() || !combos.isEmpty() || !lists.isEmpty())
        Say(QStringLiteral("  %1 text boxes, %2 combo boxes, %3 lists")
                .arg(boxes.size()).arg(combos.size()).arg(lists.size()));

    for (const QPointer<QWidget>& box : boxes) {
        if (box && stillOpen())
            pasteJunk(box);
    }
    for (const QPointer<QComboBox>& combo : combos) {
        if (combo && stillOpen())
            tryChoices(combo);
    }
    for (const QPointer<QAbstractItemView>& list : lists) {
        if (list && stillOpen())
            clickListEnds(list);
    }
}

void SmokeWalker::pasteJunk(QWidget* box) {
    ++boxes_;
    const QString name = box->objectName().isEmpty() ? QString::fromLatin1(box->metaObject()->className())
                                                     : box->objectName();
    for (const auto& [what, junk] : JunkTexts()) {
        if (!stillOpen())
            return;
        step(QStringLiteral("pasting %1 into %2").arg(what, name));
        QGuiApplication::clipboard()->setText(junk);
        box->setFocus();
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keySequence(box, QKeySequence::Paste);
        QCoreApplication::processEvents();
    }
    step(QStringLiteral("emptying %1").arg(name));
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keyClick(box, Qt::Key_Delete);
    QCoreApplication::processEvents();
}

void SmokeWalker::tryChoices(QComboBox* combo) {
    step(QStringLiteral("choosing in %1").arg(combo->objectName()));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    const int count = std::min(combo->count(), kMostChoices);
    for (int i = 0; i < count && stillOpen(); ++i) {
        ++choices_;
        QTest::keyClick(combo, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
}

void SmokeWalker::clickListEnds(QAbstractItemView* list) {
    const QAbstractItemModel* model = list->model();
    if (!model)
        return;
    const int rows = model->rowCount(list->rootIndex());
    for (const int row : {0, rows - 1}) {
        if (row < 0 || !stillOpen())
            return;
        const QModelIndex index = model->index(row, 0, list->rootIndex());
        step(QStringLiteral("clicking row %1 of %2").arg(row).arg(list->objectName()));
        list->scrollTo(index);
        const QRect place = list->visualRect(index);
        if (!place.isValid())
            continue;
        ++choices_;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
    }
}

void SmokeWalker::dismissPopups() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == screen_ || IsScreen(modal))
        return;
    ++popups_;
    QString text = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text += QStringLiteral(": ") + box->text();
    Say(QStringLiteral("  message box: %1").arg(text.left(200)));
    screenshot(modal, QStringLiteral("popup-%1").arg(popups_, 2, 10, QLatin1Char('0')));
    // Esc, as a user would; else a button that declines; else any.
    QTest::keyClick(modal, Qt::Key_Escape);
    if (modal != QApplication::activeModalWidget())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* choice = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            const auto role = box->buttonRole(button);
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole)
                choice = button;
        }
        if (!choice && !box->buttons().isEmpty())
            choice = box->buttons().first();
        if (choice) {
            choice->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void SmokeWalker::screenshot(QWidget* widget, const QString& name) {
    if (settings_.screenshots.isEmpty() || !widget)
        return;
    if (widget->grab().save(QDir(settings_.screenshots).filePath(name + QStringLiteral(".png"))))
        ++shots_;
    else
        fail(QStringLiteral("cannot save screenshot %1").arg(name));
}

}  // namespace velundo::smoke
