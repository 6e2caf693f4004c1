// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/main_window.h"
#include "shell/picture_widget.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/string_store.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace velundo;

namespace {

constexpr int kSmall = Px(1570);
constexpr int kLarge = Px(1920);

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }

    void init() {
        window_ = new MainWindow;
        window_->setUrlOpener([this](const QUrl& url) { opened_ << url; });
        window_->setProgramEnder([] { QFAIL("the program was ended"); });
        opened_.clear();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup() { delete window_; }

    void startsOnTheDictionaryEntries() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Velundo V3.2"));
        QCOMPARE(window_->size(), QSize(807, 546));
        QCOMPARE(visibleEntries(), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(pictureSides(), (QList<int>{kSmall, kSmall, kSmall, kSmall}));
        QCOMPARE(entry(0)->text(), QStringLiteral("汉字字典和输入法字典"));
        QCOMPARE(entry(0)->geometry(), TwipsRect(2880, 120, 4995, 495));
        QCOMPARE(entry(39)->geometry(), TwipsRect(2880, 7320, 4995, 495));

        hover("Image1");
        QCOMPARE(pictureSides(), (QList<int>{kLarge, kSmall, kSmall, kSmall}));
        QCOMPARE(visibleEntries(), (QList<int>{0, 1, 2, 3, 4}));
    }

    // Pointer paths over the pictures and the background, with the entries and
    // picture sizes expected after each step.
    void switchesGroupsAsThePointerMoves_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QList<int>>("sides");
        const QList<int> appendices{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        QTest::newRow("tools") << QStringList{"Image3"} << QList<int>{20, 21, 22, 23, 24}
                               << QList<int>{kSmall, kSmall, kLarge, kSmall};
        QTest::newRow("online") << QStringList{"Image1", "Image4"} << QList<int>{30, 31, 32, 33, 34, 35}
                                << QList<int>{kSmall, kSmall, kSmall, kLarge};
        QTest::newRow("appendices, background") << QStringList{"Image2", "background"} << appendices
                                                << QList<int>{kSmall, kSmall, kSmall, kSmall};
        QTest::newRow("appendices, background, back") << QStringList{"Image2", "background", "Image2"}
                                                      << appendices
                                                      << QList<int>{kSmall, kLarge, kSmall, kSmall};
        QTest::newRow("help after a shrink") << QStringList{"Image2", "background", "Image6"}
                                             << QList<int>{40, 41, 42, 43}
                                             << QList<int>{kSmall, kSmall, kSmall, kSmall};
        QTest::newRow("help keeps an enlarged picture") << QStringList{"Image3", "Image6", "Image6"}
                                                        << QList<int>{40, 41, 42, 43}
                                                        << QList<int>{kSmall, kSmall, kLarge, kSmall};
        QTest::newRow("exit picture changes nothing") << QStringList{"Image2", "Image5"} << appendices
                                                      << QList<int>{kSmall, kLarge, kSmall, kSmall};
        QTest::newRow("dividing line is background") << QStringList{"Image4", "Line1"}
                                                     << QList<int>{30, 31, 32, 33, 34, 35}
                                                     << QList<int>{kSmall, kSmall, kSmall, kSmall};
    }

    void switchesGroupsAsThePointerMoves() {
        QFETCH(QStringList, path);
        QFETCH(QList<int>, entries);
        QFETCH(QList<int>, sides);
        for (const QString& place : path)
            hover(place);
        QCOMPARE(visibleEntries(), entries);
        QCOMPARE(pictureSides(), sides);
        for (QWidget* picture : {find("Image5"), find("Image6")})
            QCOMPARE(picture->size(), picture->objectName() == "Image5" ? QSize(48, 48) : QSize(56, 48));
    }

    // The last entry touched stays white across group switches until another
    // entry is touched.
    void highlightPersists() {
        QTest::mouseMove(entry(3), entry(3)->rect().center());
        QCOMPARE(backgroundOf(3), QColor(Qt::white));
        hover("Image2");
        hover("Image1");
        QCOMPARE(backgroundOf(3), QColor(Qt::white));
        QCOMPARE(backgroundOf(2), kMenuLightBlue);
        QTest::mouseMove(entry(1), entry(1)->rect().center());
        QCOMPARE(backgroundOf(1), QColor(Qt::white));
        QCOMPARE(backgroundOf(3), kMenuLightBlue);
    }

    // Any mouse button acts at once, on the press.
    void anyButtonPressDispatches() {
        hover("Image4");
        QTest::mousePress(entry(30), Qt::RightButton);
        QCOMPARE(opened_, (QList<QUrl>{QUrl(QStringLiteral("https://www.zdic.net/"))}));
        hover("Image6");
        QTest::mousePress(entry(41), Qt::MiddleButton);
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(opened_.last().scheme(), QStringLiteral("mailto"));
    }

    // A document entry opens the viewer over the menu; its return picture
    // brings the menu back at the viewer's place.
    void documentEntryOpensTheViewer() {
        ScopedResourceStore store({{413, QStringLiteral("\r\n\t标点符号用法\r\n正文")}});
        hover("Image2");
        bool shown = false;
        QTimer::singleShot(0, window_, [&] {
            auto* viewer = qobject_cast<SubScreen*>(QApplication::activeModalWidget());
            QVERIFY(viewer);
            // Leave the modal loop even when a check fails.
            const auto leave = qScopeGuard([&] { viewer->returnToMenu(); });
            test::ScreenExitSpy exits(viewer);
            QCOMPARE(viewer->objectName(), QStringLiteral("显示"));
            QCOMPARE(viewer->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("\n\t标点符号用法\n正文"));
            QVERIFY(!window_->isEnabled() || QApplication::activeModalWidget() == viewer);
            viewer->move(viewer->pos() + QPoint(30, 40));
            const QPoint place = viewer->pos();
            QTRY_COMPARE_WITH_TIMEOUT(window_->pos(), place, 60000);
            QTest::mouseClick(viewer->findChild<PictureWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
            shown = true;
        });
        QTest::mousePress(entry(11), Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(window_->isVisible());
    }

    // Closing a screen any other way than through its return control (its
    // close box, the session ending) ends the program.
    void closingAScreenEndsTheProgram() {
        ScopedResourceStore store({{413, QStringLiteral("标点符号用法")}});
        int ended = 0;
        window_->setProgramEnder([&] { ++ended; });
        hover("Image2");
        bool closed = false;
        QTimer::singleShot(0, window_, [&] {
            QWidget* viewer = QApplication::activeModalWidget();
            QVERIFY(viewer);
            QCOMPARE(ended, 0);
            viewer->close();
            closed = true;
        });
        QTest::mousePress(entry(11), Qt::LeftButton);
        QVERIFY(closed);
        QCOMPARE(ended, 1);
    }

private:
    QWidget* find(const QString& name) { return window_->findChild<QWidget*>(name); }
    QLabel* entry(int index) { return window_->findChild<QLabel*>(QStringLiteral("LblBtn%1").arg(index)); }

    void hover(const QString& place) {
        if (place == "background")
            QTest::mouseMove(window_, QPoint(Px(9000), Px(5000)));
        else
            QTest::mouseMove(find(place), QPoint(5, 5));
    }

    QList<int> visibleEntries() {
        QList<int> visible;
        for (int i = 0; i < 50; ++i) {
            if (entry(i)->isVisible())
                visible << i;
        }
        return visible;
    }

    QList<int> pictureSides() {
        QList<int> sides;
        for (int i = 1; i <= 4; ++i) {
            QWidget* picture = find(QStringLiteral("Image%1").arg(i));
            sides << (picture->width() == picture->height() ? picture->width() : -1);
        }
        return sides;
    }

    QColor backgroundOf(int index) { return entry(index)->palette().color(QPalette::Window); }

    MainWindow* window_ = nullptr;
    QList<QUrl> opened_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
