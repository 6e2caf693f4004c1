// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/minesweeper_screen.h"

#include "shell/look.h"
#include "shell/picture_widget.h"
#include "tests/minesweeper/sweep_fakes.h"
#include "tests/shell/screen_exit_spy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace velundo;
using namespace velundo::minesweeper;
using namespace velundo::minesweeper::testing;

namespace {

// Answers every message box that shows up, and writes it down as
// "title: text (i)" or "(!)" for an exclamation or warning icon.
class MessageBoxes : public QObject {
public:
    MessageBoxes() {
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start(10);
    }
    QStringList seen;
    bool answerYes = false;

private:
    void answer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            seen << box->windowTitle() + QStringLiteral(": ") + box->text()
                        + (box->icon() == QMessageBox::Warning ? QStringLiteral(" (!)")
                                                               : QStringLiteral(" (i)"));
            QAbstractButton* button = box->button(QMessageBox::Ok);
            if (!button)
                button = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
            button->click();
        }
    }
    QTimer timer_;
};

}  // namespace

class MinesweeperScreenTest : public QObject {
    Q_OBJECT
private:
    Timeline timeline_;
    FakeGame* game_ = nullptr;
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<MinesweeperScreen> screen_;
    std::unique_ptr<test::ScreenExitSpy> exits_;

    void makeScreen(GameVersion systemVersion = GameVersion::WindowsXP) {
        timeline_.clear();
        auto game = std::make_unique<FakeGame>(timeline_);
        game->version = systemVersion;
        game_ = game.get();
        owner_ = std::make_unique<QWidget>();
        owner_->show();
        screen_ = std::make_unique<MinesweeperScreen>(owner_.get(), std::move(game));
        exits_ = std::make_unique<test::ScreenExitSpy>(screen_.get());
    }

    // Shows the screen and runs `checks` in it once its start-up (and any
    // message box of it) is over; the screen returns afterwards.
    void run(const std::function<void()>& checks) {
        QTimer ready;
        connect(&ready, &QTimer::timeout, screen_.get(), [&] {
            if (QApplication::activeModalWidget() != screen_.get())
                return;
            ready.stop();
            const auto leave = qScopeGuard([&] { screen_->returnToMenu(); });
            checks();
        });
        ready.start(10);
        screen_->showModal();
    }

    template <typename T>
    T* find(const char* name) {
        return screen_->findChild<T*>(QString::fromLatin1(name));
    }

    QString typed(const QString& start, const std::function<void(QLineEdit*)>& typing) {
        QLineEdit* box = find<QLineEdit>("txtSleep");
        box->setText(start);
        box->setFocus();
        typing(box);
        return box->text();
    }

private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }
    void cleanup() {
        exits_.reset();
        screen_.reset();
        owner_.reset();
    }

    void opensWithItsControlsAndTheSystemsGame() {
        makeScreen(GameVersion::WindowsXP);
        MessageBoxes boxes;
        run([&] {
            QCOMPARE(screen_->windowTitle(), QStringLiteral("扫雷助手"));
            QCOMPARE(find<QPlainTextEdit>("Text1")->toPlainText(),
                     QStringLiteral("    请点击自动扫雷按钮\n开始自动扫雷\n"));
            QCOMPARE(find<QGroupBox>("Frame1")->title(), QStringLiteral("扫雷版本："));
            QCOMPARE(find<QGroupBox>("Frame2")->title(), QStringLiteral("扫描选项："));
            QCOMPARE(find<QRadioButton>("Opt2000")->text(), QStringLiteral("Windows 2000"));
            QCOMPARE(find<QRadioButton>("OptXP")->text(), QStringLiteral("Windows XP"));
            QCOMPARE(find<QRadioButton>("OptNotMine")->text(), QStringLiteral("标记非雷区"));
            QCOMPARE(find<QRadioButton>("OptMine")->text(), QStringLiteral("标记雷区"));
            QCOMPARE(find<QRadioButton>("OptAuto")->text(), QStringLiteral("自动扫雷"));
            QCOMPARE(find<QCheckBox>("chkSleep")->text(), QStringLiteral("自动扫雷延时"));
            QCOMPARE(find<QLineEdit>("txtSleep")->text(), QStringLiteral("50"));
            QCOMPARE(find<QLabel>("Label1")->text(), QStringLiteral("毫秒"));
            QCOMPARE(find<QLabel>("lblInfo")->text(),
                     QStringLiteral("大概 20 秒可以完成扫雷任务。"));
            for (const char* label : {"Label2", "Label3", "Label4"})
                QVERIFY(find<QLabel>(label)->text().isEmpty());
            QCOMPARE(find<QPushButton>("Command1")->text(), QStringLiteral("自动扫雷"));
            QCOMPARE(find<PictureWidget>("Image1")->toolTip(), QStringLiteral("返回"));

            QVERIFY(find<QRadioButton>("OptXP")->isChecked());
            QVERIFY(find<QRadioButton>("OptAuto")->isChecked());
            QVERIFY(find<QCheckBox>("chkSleep")->isChecked());
        });
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(exits_->reported(), test::kReturnedOnce);
    }

    void unknownSystemApologisesAndChoosesWindows2000() {
        makeScreen(GameVersion::Unsupported);
        MessageBoxes boxes;
        run([&] {
            QVERIFY(find<QRadioButton>("Opt2000")->isChecked());
            QVERIFY(find<QRadioButton>("OptAuto")->isChecked());
        });
        QCOMPARE(boxes.seen,
                 QStringList{QStringLiteral(
                     "I'm Sorry!: 对不起！本程序只能运行在Windows 2000/XP系统上面。 (i)")});
    }

    void playingChecksTheDelayBox() {
        makeScreen();
        run([&] {
            auto* delay = find<QCheckBox>("chkSleep");
            delay->setChecked(false);
            QTest::mouseClick(find<QRadioButton>("OptMine"), Qt::LeftButton);
            QVERIFY(!delay->isChecked());
            QTest::mouseClick(find<QRadioButton>("OptAuto"), Qt::LeftButton);
            QVERIFY(delay->isChecked());
            // Again, with the option already chosen.
            delay->setChecked(false);
            QTest::mouseClick(find<QRadioButton>("OptAuto"), Qt::LeftButton);
            QVERIFY(delay->isChecked());
        });
    }

    void delayBoxTakesDigitsOnly_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits") << "0123456789"
                                << "0123456789";
        QTest::newRow("letters and signs dropped") << "1a2-3.4 5+"
                                                   << "12345";
        QTest::newRow("only letters") << "abc"
                                      << "";
    }
    void delayBoxTakesDigitsOnly() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        makeScreen();
        run([&] {
            QCOMPARE(typed(QString(), [&](QLineEdit* box) { QTest::keyClicks(box, keys); }),
                     expected);
        });
    }

    void delayBoxKeepsBackspaceAndRefusesChineseInput() {
        makeScreen();
        run([&] {
            QCOMPARE(typed(QStringLiteral("123"),
                           [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Backspace); }),
                     QStringLiteral("12"));
            const auto commit = [](const QString& text) {
                return [text](QLineEdit* box) {
                    QInputMethodEvent event;
                    event.setCommitString(text);
                    QApplication::sendEvent(box, &event);
                };
            };
            QCOMPARE(typed(QStringLiteral("5"), commit(QStringLiteral("五十"))),
                     QStringLiteral("5"));
            QCOMPARE(typed(QStringLiteral("5"), commit(QStringLiteral("０"))), QStringLiteral("5"));
            QCOMPARE(typed(QStringLiteral("5"), commit(QStringLiteral("0"))), QStringLiteral("50"));
        });
    }

    void sweepShowsTheBoardAndClicksInTheChosenMode_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("rightClicks");
        QTest::addColumn<int>("leftClicks");
        // The board below: 2 covered mines, 1 covered safe cell, 1 opened cell.
        QTest::newRow("标记雷区") << "OptMine" << 2 << 0;
        QTest::newRow("标记非雷区") << "OptNotMine" << 4 << 0;
        QTest::newRow("自动扫雷") << "OptAuto" << 2 << 1;
    }
    void sweepShowsTheBoardAndClicksInTheChosenMode() {
        QFETCH(QString, option);
        QFETCH(int, rightClicks);
        QFETCH(int, leftClicks);
        makeScreen();
        game_->putBoard(GameVersion::WindowsXP, {"*.", "\x41*"}, 1, 2);
        MessageBoxes boxes;
        run([&] {
            find<QLineEdit>("txtSleep")->setText(QStringLiteral("1"));
            QTest::mouseClick(screen_->findChild<QRadioButton*>(option), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QCOMPARE(screen_->windowTitle(), QStringLiteral("共有雷数 2 个"));
            QCOMPARE(find<QLabel>("Label2")->text(), QStringLiteral("雷区宽度 2"));
            QCOMPARE(find<QLabel>("Label3")->text(), QStringLiteral("雷区高度 2"));
            QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("模式：中级"));
            QCOMPARE(find<QLabel>("lblInfo")->text(),
                     QStringLiteral("约需要 1 秒可以完成扫雷任务。"));
        });
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(int(Only(timeline_, {"message 204"}).size()), rightClicks);
        QCOMPARE(int(Only(timeline_, {"message 201"}).size()), leftClicks);
        QCOMPARE(Only(timeline_, {"open", "close"}), (Timeline{"open", "close"}));
    }

    void windows2000OptionReadsThe2000Addresses() {
        makeScreen();
        game_->putBoard(GameVersion::Windows2000, {"*"}, 0, 1);
        run([&] {
            QTest::mouseClick(find<QRadioButton>("Opt2000"), Qt::LeftButton);
            QTest::mouseClick(find<QRadioButton>("OptMine"), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QCOMPARE(screen_->windowTitle(), QStringLiteral("共有雷数 1 个"));
        });
        QCOMPARE(Only(timeline_, {"read 10052C4"}).size(), size_t(1));
        QCOMPARE(Only(timeline_, {"message 204"}).size(), size_t(1));
    }

    void emptyOrOverlongDelayIsRefused_data() {
        QTest::addColumn<QString>("delay");
        QTest::newRow("empty") << "";
        QTest::newRow("32768") << "32768";
        QTest::newRow("many digits") << "123456789012345678901234567890";
        QTest::newRow("pasted letters") << "5x";
    }
    void emptyOrOverlongDelayIsRefused() {
        QFETCH(QString, delay);
        makeScreen();
        MessageBoxes boxes;
        run([&] {
            find<QLineEdit>("txtSleep")->setText(delay);
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QCOMPARE(screen_->windowTitle(), QStringLiteral("扫雷助手"));
        });
        QCOMPARE(boxes.seen,
                 QStringList{QStringLiteral("Velundo: ") + QString::fromUtf8(kBadDelayText)
                             + QStringLiteral(" (i)")});
        QVERIFY(Only(timeline_, {"open"}).empty());
    }

    void noGameOffersToStartIt() {
        makeScreen();
        game_->openResult = {OpenResult::NotRunning, {}};
        game_->startResult = StartResult::NotInstalled;
        MessageBoxes boxes;
        boxes.answerYes = true;
        run([&] { QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton); });
        QCOMPARE(boxes.seen,
                 (QStringList{QStringLiteral("扫雷未运行: 你还没有打开扫雷 (i)"),
                              QStringLiteral("是否现在运行扫雷: 现在要运行扫雷程序吗？ (!)"),
                              QStringLiteral("Velundo: ") + QString::fromUtf8(kNotInstalledText)
                                  + QStringLiteral(" (i)")}));
        QCOMPARE(Only(timeline_, {"start"}), Timeline{"start"});
    }

    // Esc during a sweep stops it and leaves the screen open; afterwards Esc
    // returns to the menu again.
    void escStopsTheSweepNotTheScreen() {
        makeScreen();
        game_->putBoard(GameVersion::WindowsXP, std::vector<std::string>(4, std::string(30, '*')),
                        3, 120);
        bool buttonWasDisabled = false;
        run([&] {
            find<QLineEdit>("txtSleep")->setText(QStringLiteral("20"));
            QTimer::singleShot(100, screen_.get(), [&] {
                buttonWasDisabled = !find<QPushButton>("Command1")->isEnabled();
                QTest::keyClick(screen_.get(), Qt::Key_Escape);
            });
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QVERIFY(screen_->isVisible());
            QVERIFY(find<QPushButton>("Command1")->isEnabled());
            QVERIFY(exits_->isEmpty());
            QTest::keyClick(screen_.get(), Qt::Key_Escape);
            QCOMPARE(exits_->reported(), test::kReturnedOnce);
        });
        QVERIFY(buttonWasDisabled);
        const size_t clicks = Only(timeline_, {"message 204"}).size();
        QVERIFY2(clicks > 0 && clicks < 120, QByteArray::number(qulonglong(clicks)));
        QCOMPARE(timeline_.back(), std::string("close"));
    }

    void returningDuringASweepStopsIt() {
        makeScreen();
        game_->putBoard(GameVersion::WindowsXP, std::vector<std::string>(4, std::string(30, '*')),
                        3, 120);
        run([&] {
            find<QLineEdit>("txtSleep")->setText(QStringLiteral("30000"));
            QTimer::singleShot(100, screen_.get(), [&] {
                QTest::mouseClick(find<PictureWidget>("Image1"), Qt::LeftButton);
            });
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            // The half-minute wait ended when the screen went away.
            QVERIFY(clock.elapsed() < 20000);
        });
        QCOMPARE(exits_->reported(), test::kReturnedOnce);
        QVERIFY(Only(timeline_, {"message 204"}).size() <= 2);
        QCOMPARE(timeline_.back(), std::string("close"));
    }
};

QTEST_MAIN(MinesweeperScreenTest)
#include "minesweeper_screen_test.moc"
