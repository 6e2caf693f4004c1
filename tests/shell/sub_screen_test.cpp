// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screen_frame.h"
#include "shell/sub_screen.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace velundo;

namespace {

class TestScreen : public SubScreen {
public:
    explicit TestScreen(QWidget* owner) : SubScreen(owner) {
        auto* back = new QPushButton(QStringLiteral("返回"), this);
        back->setObjectName(QStringLiteral("Command2"));
        connect(back, &QPushButton::clicked, this, &SubScreen::returnToMenu);
    }
    int activations = 0;
    QString reasonSeenOnActivate;

protected:
    void activate() override {
        ++activations;
        reasonSeenOnActivate = CloseReason();
    }
};

}  // namespace

class SubScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        ended_ = 0;
        SubScreen::SetProgramEnder([this] { ++ended_; });
        CloseReason().clear();
    }

    void returnControlGoesBackToTheMenu() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] {
            const auto leave = qScopeGuard([&] { screen.returnToMenu(); });
            QCOMPARE(CloseReason(), kCloseReasonClose);
            QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        screen.showModal();
        QCOMPARE(screen.activations, 1);
        QCOMPARE(screen.reasonSeenOnActivate, kCloseReasonClose);
        QCOMPARE(CloseReason(), kCloseReasonReturn);
        QCOMPARE(ended_, 0);
    }

    void escapeReturnsToo() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] { QTest::keyClick(&screen, Qt::Key_Escape); });
        screen.showModal();
        QCOMPARE(CloseReason(), kCloseReasonReturn);
        QCOMPARE(ended_, 0);
    }

    void closeBoxEndsTheProgram() {
        QWidget owner;
        owner.show();
        TestScreen screen(&owner);
        QTimer::singleShot(0, &screen, [&] { screen.close(); });
        screen.showModal();
        QCOMPARE(CloseReason(), kCloseReasonClose);
        QCOMPARE(ended_, 1);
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

private:
    int ended_ = 0;
};

QTEST_MAIN(SubScreenTest)
#include "sub_screen_test.moc"
