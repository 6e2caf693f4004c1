// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sub_screen.h"
#include "tests/shell/screen_exit_spy.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace velundo;
using velundo::test::ScreenExitSpy;

namespace {

class TestScreen : public SubScreen {
public:
    explicit TestScreen(QWidget* owner) : SubScreen(owner), exits(this) {
        auto* back = new QPushButton(QStringLiteral("返回"), this);
        back->setObjectName(QStringLiteral("Command2"));
        connect(back, &QPushButton::clicked, this, &SubScreen::returnToMenu);
    }
    ScreenExitSpy exits;
    int activations = 0;
    qsizetype exitsSeenOnActivate = -1;

protected:
    void activate() override {
        ++activations;
        exitsSeenOnActivate = exits.size();
    }
};

}  // namespace

class SubScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void returnControlGoesBackToTheMenu() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] {
            const auto leave = qScopeGuard([&] { screen.returnToMenu(); });
            QVERIFY(screen.exits.isEmpty());
            QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        screen.showModal();
        QCOMPARE(screen.activations, 1);
        QCOMPARE(screen.exitsSeenOnActivate, 0);
        QCOMPARE(screen.exits.reported(), test::kReturnedOnce);
    }

    void escapeReturnsToo() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] { QTest::keyClick(&screen, Qt::Key_Escape); });
        screen.showModal();
        QCOMPARE(screen.exits.reported(), test::kReturnedOnce);
    }

    // Any other close is reported as such; the owner ends the program on it.
    void closeBoxReportsAClose() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] { screen.close(); });
        screen.showModal();
        QCOMPARE(screen.exits.reported(), QList<ScreenExit>{ScreenExit::Closed});
    }

    // Moving or resizing the screen drags the main window along, so the menu
    // reappears where the screen was left.
    void mainWindowFollowsTheScreen() {
        QWidget owner;
        owner.resize(807, 546);
        owner.move(10, 20);
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] {
            const auto leave = qScopeGuard([&] { screen.returnToMenu(); });
            QCOMPARE(screen.size(), QSize(807, 546));
            screen.move(140, 90);
            screen.resize(900, 600);
            QTRY_COMPARE_WITH_TIMEOUT(owner.pos(), screen.pos(), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(owner.size(), QSize(900, 600), 60000);
        });
        screen.showModal();
        QCOMPARE(owner.pos(), QPoint(140, 90));
        QCOMPARE(owner.size(), QSize(900, 600));
    }

    // The main window stays under the open screen: one of another size takes
    // the screen's place and size as the screen opens, and whatever moves or
    // resizes it while the screen is open, it goes back.
    void mainWindowStaysUnderTheScreen() {
        QWidget owner;
        owner.resize(1000, 700);
        owner.move(10, 20);
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] {
            const auto leave = qScopeGuard([&] { screen.returnToMenu(); });
            QCOMPARE(screen.pos(), QPoint(10 + (1000 - screen.width()) / 2, 20 + (700 - screen.height()) / 2));
            QTRY_COMPARE_WITH_TIMEOUT(owner.pos(), screen.pos(), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(owner.size(), screen.size(), 60000);
            owner.move(300, 200);
            owner.resize(500, 400);
            QTRY_COMPARE_WITH_TIMEOUT(owner.pos(), screen.pos(), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(owner.size(), screen.size(), 60000);
        });
        screen.showModal();
        QCOMPARE(owner.size(), screen.size());
    }
};

QTEST_MAIN(SubScreenTest)
#include "sub_screen_test.moc"
