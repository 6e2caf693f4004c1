// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class QAbstractItemView;
class QComboBox;
class QUrl;
class QWidget;

namespace velundo::smoke {

struct WalkSettings {
    bool junk = true;         // paste junk into every box and try every choice
    QString screenshots;      // folder for the screenshots; none when empty
};

// Reads "junk,shots=DIR" or "walk" (open and return only).
WalkSettings ParseWalkSettings(const QString& text);

// Walks the running program through its own menu: every entry in turn, each
// screen it opens exercised through its controls by type (so a new screen is
// covered without changes here), then the return, then checks that the menu is
// back and answers. Pages and mail are not opened: their requests are only
// counted. Ends the program through its exit picture when the walk passed,
// with status 1 when it found faults; a program that ends before the walk is
// over, or stops answering for two minutes, is reported and fails.
class SmokeWalker : public QObject {
    Q_OBJECT
public:
    explicit SmokeWalker(WalkSettings settings);
    ~SmokeWalker() override;

public Q_SLOTS:
    // Stands in for the desktop's browser and mail program.
    void openUrl(const QUrl& url);

private:
    void start();
    void walk(QWidget* menu);
    void visitEntry(QWidget* menu, QWidget* entry);
    void tryExercise(int visit);
    void exerciseScreen();
    // Exercises the controls of the screen now shown that `done` does not
    // hold yet, and adds them.
    void exerciseControls(QSet<QObject*>& done);
    // Whether the screen is still open, once message boxes over it are gone.
    bool stillOpen();
    void pasteJunk(QWidget* box);
    void tryChoices(QComboBox* combo);
    void clickListEnds(QAbstractItemView* list);
    void dismissPopups();
    void screenshot(QWidget* widget, const QString& name);
    void fail(const QString& what);
    void step(const QString& what);

    WalkSettings settings_;
    // The entry being visited and the screen it opened.
    int visit_ = 0;
    QString entryNumber_, entryCaption_;
    int menuLoopLevel_ = 0;
    int attempts_ = 0;
    QWidget* screen_ = nullptr;
    QStringList failures_;
    int screens_ = 0, boxes_ = 0, choices_ = 0, popups_ = 0, urls_ = 0, shots_ = 0;

    // The watchdog: the user-interface thread beats; the watchdog ends the
    // program with the current step when the beats stop.
    std::atomic<long long> lastBeat_;
    std::atomic<bool> stopWatching_{false};
    std::mutex stepMutex_;
    std::string step_;
    std::unique_ptr<std::thread> watchdog_;
};

}  // namespace velundo::smoke
