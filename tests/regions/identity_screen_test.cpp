// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_number.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "screen_test_helpers.h"
#include "shell/look.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using namespace velundo;
using namespace velundo::test;

class IdentityScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
        SetCurrentYear(2030);
    }

    void wiresEveryTool() {
        ScopedResourceStore store({
            {catalogue::kRegionsFirst, QStringLiteral("110000\t北京市\r\n110101\t北京市东城区")},
            {catalogue::kRegionsFirst + 1, QStringLiteral("110105\t北京市朝阳区\r\n420821\t湖北省荆门市京山县\r\n")},
        });
        QWidget owner;
        owner.show();
        std::unique_ptr<SubScreen> screen(CreateIdentityScreen(&owner));
        QVERIFY(screen);
        ScreenExitSpy exits(screen.get());
        bool checked = false;
        QTimer::singleShot(0, screen.get(), [&] {
            const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
            const auto label = [&](const char* name) { return Child<QLabel>(screen.get(), name)->text(); };
            auto* checkNumberBox = Child<QLineEdit>(screen.get(), "Text7");
            QVERIFY(exits.isEmpty());
            QCOMPARE(screen->focusWidget(), checkNumberBox);
            QCOMPARE(screen->windowTitle(), QStringLiteral("身份证归属地查询验证和算号"));

            // Checking, as the user types.
            QTest::keyClicks(checkNumberBox, QStringLiteral("11010519491231002X"));
            QCOMPARE(label("Label4"), QStringLiteral("已输入18位号码"));
            QCOMPARE(label("Label6"), QStringLiteral("号码正确，通过验证"));
            QCOMPARE(label("Label8"), QStringLiteral("出生日期：1949年12月31日"));
            QCOMPARE(label("Label9"), QStringLiteral("性别：女"));
            QCOMPARE(label("Label7"), QStringLiteral("地址：北京市朝阳区"));
            QTest::keyClick(checkNumberBox, Qt::Key_Backspace);
            QCOMPARE(label("Label4"), QStringLiteral("已输入17位号码"));
            for (const char* cleared : {"Label6", "Label7", "Label8", "Label9"})
                QCOMPARE(label(cleared), QString());
            checkNumberBox->setText(QStringLiteral("999999197501010013"));
            QCOMPARE(label("Label6"), QStringLiteral("号码正确，通过验证"));
            QCOMPARE(label("Label7"), QString());
            checkNumberBox->setText(QStringLiteral(" "));
            QCOMPARE(label("Label4"), QString());

            // Upgrading.
            auto* oldNumberBox = Child<QLineEdit>(screen.get(), "Text2");
            QTest::keyClicks(oldNumberBox, QStringLiteral("110105491231002"));
            QCOMPARE(label("Label11"), QStringLiteral("已输入15位号码"));
            QCOMPARE(Child<QLineEdit>(screen.get(), "Text4")->text(), QStringLiteral("该号的18位号为：11010519491231002X"));
            QTest::keyClick(oldNumberBox, Qt::Key_Backspace);
            QCOMPARE(Child<QLineEdit>(screen.get(), "Text4")->text(), QString());

            // Looking up regions by name and by province.
            auto* regionList = Child<QListView>(screen.get(), "List11");
            auto* placeNameBox = Child<QLineEdit>(screen.get(), "Text3");
            Commit(placeNameBox, QStringLiteral("京山"));
            QCOMPARE(Rows(regionList), QStringList({"420821\t湖北省荆门市京山县"}));
            placeNameBox->setText(QStringLiteral(" "));
            QCOMPARE(Rows(regionList), QStringList({"420821\t湖北省荆门市京山县"}));
            placeNameBox->setText(QStringLiteral("上海"));
            QCOMPARE(Rows(regionList), QStringList());
            auto* provinceList = Child<QComboBox>(screen.get(), "Combo1");
            QCOMPARE(provinceList->count(), 31);
            QVERIFY(Choose(provinceList, QStringLiteral("北京")));
            QCOMPARE(Rows(regionList), QStringList({"110000\t北京市", "110101\t北京市东城区", "110105\t北京市朝阳区"}));

            // Generating, with the initial choices.
            auto* yearChoice = Child<QComboBox>(screen.get(), "Combo2");
            QCOMPARE(yearChoice->currentText(), QStringLiteral("1975"));
            QCOMPARE(yearChoice->itemText(0), QStringLiteral("1900"));
            QCOMPARE(yearChoice->itemText(yearChoice->count() - 1), QStringLiteral("2030"));
            auto* regionCodeBox = Child<QLineEdit>(screen.get(), "Text1");
            QCOMPARE(regionCodeBox->text(), QStringLiteral("420821"));
            auto* generatedNumbers = Child<QTextEdit>(screen.get(), "Text5");
            auto* generateButton = Child<QPushButton>(screen.get(), "Command1");
            QTest::mouseClick(generateButton, Qt::LeftButton);
            QStringList lines = generatedNumbers->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 50);
            QCOMPARE(lines.first(), QStringLiteral("420821197501010019"));
            QVERIFY(lines.last().startsWith(QStringLiteral("42082119750101099")));
            QVERIFY(Choose(Child<QComboBox>(screen.get(), "Combo5"), QStringLiteral("女")));
            QVERIFY(Choose(Child<QComboBox>(screen.get(), "Combo6"), QStringLiteral("500")));
            QTest::mouseClick(generateButton, Qt::LeftButton);
            lines = generatedNumbers->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 500);
            QCOMPARE(lines.last(), QStringLiteral("错误"));

            // A region code of five digits is refused in a message box.
            regionCodeBox->setText(QStringLiteral("42082"));
            QString message;
            QTimer::singleShot(0, screen.get(), [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    message = box->text();
                    box->accept();
                }
            });
            QTest::mouseClick(generateButton, Qt::LeftButton);
            QVERIFY(message.startsWith(QStringLiteral("输入归属地代码输入有误")));
            QCOMPARE(generatedNumbers->toPlainText(), QString());

            QVERIFY(ReturnThroughImage1(screen.get()));
            checked = true;
        });
        screen->showModal();
        QVERIFY(checked);
        QCOMPARE(exits.reported(), kReturnedOnce);
    }
};

QTEST_MAIN(IdentityScreenTest)
#include "identity_screen_test.moc"
