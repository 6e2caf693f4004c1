// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_testing.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace velundo;
using namespace velundo::testing_tools;

class IncomeTaxScreenTest : public QObject {
    Q_OBJECT
private:
    static void withScreen(const std::function<void(SubScreen*)>& checks) {
        WithScreen(CreateIncomeTaxScreen, checks);
    }

    static QLineEdit* box(SubScreen* screen, const char* name) {
        return screen->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static QPushButton* button(SubScreen* screen, const char* name) {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Chooses the law from the keyboard: down `steps` rows from the law in force.
    static void chooseLaw(SubScreen* screen, int steps) {
        auto* laws = screen->findChild<QComboBox*>(QStringLiteral("Combo1"));
        laws->setFocus();
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(laws, Qt::Key_Down);
    }
    static constexpr int k2011 = 1;
    static constexpr int k2006 = 2;

private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }

    void opensWithTheDefaults() {
        for (int opening = 0; opening < 2; ++opening) {
            withScreen([](SubScreen* screen) {
                QLineEdit* income = box(screen, "Text1");
                QVERIFY(income && box(screen, "Text2"));
                QCOMPARE(income->text(), QString());
                QCOMPARE(box(screen, "Text2")->text(), QStringLiteral("1600"));
                QCOMPARE(screen->focusWidget(), income);
                QCOMPARE(income->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
                auto* back = screen->findChild<PictureWidget*>(QStringLiteral("Image1"));
                QVERIFY(back);
                QCOMPARE(back->toolTip(), QStringLiteral("返回"));
                QTest::keyClicks(income, QStringLiteral("5000"));   // gone at the next opening
            });
        }
    }

    void keyFilterLetsOnlyDigitsIn_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("income") << QStringLiteral("Text1");
        QTest::newRow("threshold") << QStringLiteral("Text2");
        QTest::newRow("insurance") << QStringLiteral("Text3");
        QTest::newRow("deductions") << QStringLiteral("Text4");
        QTest::newRow("bonus") << QStringLiteral("Text5");
    }
    void keyFilterLetsOnlyDigitsIn() {
        QFETCH(QString, name);
        withScreen([&](SubScreen* screen) {
            auto* edit = screen->findChild<QLineEdit*>(name);
            QVERIFY(edit);
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1a2-3.4 5+x"));
            QCOMPARE(edit->text(), QStringLiteral("12345"));
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("12345"));
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
            QCOMPARE(edit->text(), QStringLiteral("12345"));
            QTest::keyClick(edit, Qt::Key_Left);
            QTest::keyClick(edit, Qt::Key_Left);
            QTest::keyClick(edit, Qt::Key_Delete);
            QCOMPARE(edit->text(), QStringLiteral("1235"));
            QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(screen->isVisible());   // Enter did not press a button or leave
        });
    }

    void computesAndShowsTheTax_data() {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("message");
        QTest::newRow("1850") << "1850" << "1600" << QStringLiteral("应缴个人所得税额=12.5元");
        QTest::newRow("3000") << "3000" << "1600" << QStringLiteral("应缴个人所得税额=115元");
        QTest::newRow("100000") << "100000" << "1600" << QStringLiteral("应缴个人所得税额=28985元");
        QTest::newRow("below the threshold") << "1000" << "1600" << QStringLiteral("应缴个人所得税额=0元");
        QTest::newRow("threshold 0") << "3000" << "0" << QStringLiteral("应缴个人所得税额=325元");
    }
    void computesAndShowsTheTax() {
        QFETCH(QString, income);
        QFETCH(QString, threshold);
        QFETCH(QString, message);
        withScreen([&](SubScreen* screen) {
            chooseLaw(screen, k2006);
            box(screen, "Text2")->clear();
            QTest::keyClicks(box(screen, "Text2"), threshold);
            QTest::keyClicks(box(screen, "Text1"), income);
            const SeenMessage seen = AnswerMessageBox([&] { QTest::mouseClick(button(screen, "Command1"), Qt::LeftButton); });
            QVERIFY(seen.shown);
            QCOMPARE(seen.title, QStringLiteral("依法纳税是每个公民应尽的义务！"));
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
        });
    }

    // Nothing is computed from an empty box or pasted text that is no number.
    void refusesWhatIsNoNumber_data() {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty income") << "" << "1600" << "Text1";
        QTest::newRow("empty threshold") << "3000" << "" << "Text2";
        QTest::newRow("pasted decimal") << "12.5" << "1600" << "Text1";
        QTest::newRow("pasted text") << "3000" << "abc" << "Text2";
    }
    void refusesWhatIsNoNumber() {
        QFETCH(QString, income);
        QFETCH(QString, threshold);
        QFETCH(QString, focus);
        withScreen([&](SubScreen* screen) {
            chooseLaw(screen, k2006);
            box(screen, "Text1")->setText(income);
            box(screen, "Text2")->setText(threshold);
            const SeenMessage seen = AnswerMessageBox([&] { QTest::mouseClick(button(screen, "Command1"), Qt::LeftButton); });
            QVERIFY(seen.shown);
            QCOMPARE(seen.title, QStringLiteral("Velundo"));
            QVERIFY(!seen.text.contains(QStringLiteral("应缴")));
            QCOMPARE(screen->focusWidget()->objectName(), focus);
        });
    }

    // The screen opens on the law in force: the year's withholding month by
    // month, the bonus taxed on its own.
    void computesTheYearUnderTheLawInForce() {
        withScreen([](SubScreen* screen) {
            auto* laws = screen->findChild<QComboBox*>(QStringLiteral("Combo1"));
            QCOMPARE(laws->currentText(), QStringLiteral("2019年起（现行）"));
            QCOMPARE(laws->count(), 3);
            QVERIFY(!box(screen, "Text2")->isVisible());
            QVERIFY(box(screen, "Text3")->isVisible() && box(screen, "Text4")->isVisible());
            auto* results = screen->findChild<QPlainTextEdit*>(QStringLiteral("Text6"));
            QVERIFY(results->toPlainText().contains(QStringLiteral("子女教育")));

            QTest::keyClicks(box(screen, "Text1"), QStringLiteral("10000"));
            QTest::mouseClick(button(screen, "Command1"), Qt::LeftButton);
            QVERIFY(results->toPlainText().contains(QStringLiteral("1月\t预扣 150\t到手 9850\n")));
            QVERIFY(results->toPlainText().contains(QStringLiteral("8月\t预扣 430\t")));
            QVERIFY(results->toPlainText().endsWith(QStringLiteral("全年预扣合计 3480")));

            QTest::keyClicks(box(screen, "Text5"), QStringLiteral("36001"));
            QTest::mouseClick(button(screen, "Command1"), Qt::LeftButton);
            QVERIFY(results->toPlainText().endsWith(QStringLiteral("年终奖税额 3390.1\t税后 32610.9")));
        });
    }

    void computesUnderThe2011Law() {
        withScreen([](SubScreen* screen) {
            chooseLaw(screen, k2011);
            QVERIFY(!box(screen, "Text2")->isVisible() && box(screen, "Text3")->isVisible());
            QVERIFY(!box(screen, "Text4")->isVisible());
            QTest::keyClicks(box(screen, "Text1"), QStringLiteral("6000"));
            QTest::keyClicks(box(screen, "Text3"), QStringLiteral("1000"));
            const SeenMessage seen = AnswerMessageBox([&] { QTest::mouseClick(button(screen, "Command1"), Qt::LeftButton); });
            QCOMPARE(seen.text, QStringLiteral("应缴个人所得税额=45元"));
        });
    }

    void againEmptiesOnlyTheIncome() {
        withScreen([](SubScreen* screen) {
            QTest::keyClicks(box(screen, "Text1"), QStringLiteral("4321"));
            QTest::mouseClick(button(screen, "Command2"), Qt::LeftButton);
            QCOMPARE(box(screen, "Text1")->text(), QString());
            QCOMPARE(box(screen, "Text2")->text(), QStringLiteral("1600"));
        });
    }
};

QTEST_MAIN(IncomeTaxScreenTest)
#include "income_tax_screen_test.moc"
