// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_test_helpers.h"
#include "shell/look.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <memory>

using namespace velundo;
using namespace velundo::test;

class PostalScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }

    void searchesFromEveryInput() {
        ScopedResourceStore store({
            {catalogue::kPostalFirst, QStringLiteral("0550\t233100\t凤阳\t安徽\r\n0550\t239000\t滁州市\t安徽\r\n"
                                                     "0311\t050000\t石家庄\t河北")},
            {catalogue::kPostalFirst + 1, QStringLiteral("0917\t721400\t凤翔\t陕西\r\n0310\t056000\t河北村\t山东\r\n")},
        });
        QWidget owner;
        owner.show();
        std::unique_ptr<SubScreen> screen(CreatePostalScreen(&owner));
        QVERIFY(screen);
        ScreenExitSpy exits(screen.get());
        bool checked = false;
        QTimer::singleShot(0, screen.get(), [&] {
            const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
            auto* countyBox = Child<QLineEdit>(screen.get(), "Text3");
            auto* areaCodeBox = Child<QLineEdit>(screen.get(), "Text7");
            auto* postalCodeBox = Child<QLineEdit>(screen.get(), "Text1");
            auto* recordList = Child<QListView>(screen.get(), "List11");
            QCOMPARE(screen->focusWidget(), countyBox);
            QCOMPARE(screen->windowTitle(), QStringLiteral("邮政编码和电话号码区号查询"));
            QVERIFY(exits.isEmpty());

            Commit(countyBox, QStringLiteral("凤"));
            QCOMPARE(Rows(recordList), QStringList({"0550\t233100\t凤阳\t安徽", "0917\t721400\t凤翔\t陕西"}));
            QTest::keyClicks(areaCodeBox, QStringLiteral("0550"));
            QCOMPARE(Rows(recordList), QStringList({"0550\t233100\t凤阳\t安徽", "0550\t239000\t滁州市\t安徽"}));
            QCOMPARE(countyBox->text(), QStringLiteral("凤"));   // no search clears another box
            areaCodeBox->setText(QStringLiteral("550"));
            QCOMPARE(Rows(recordList), QStringList());
            QTest::keyClicks(postalCodeBox, QStringLiteral("2331"));
            QCOMPARE(Rows(recordList), QStringList({"0550\t233100\t凤阳\t安徽"}));
            // A single space is wiped and the rows stay.
            postalCodeBox->setText(QStringLiteral(" "));
            QCOMPARE(postalCodeBox->text(), QString());
            QCOMPARE(Rows(recordList), QStringList({"0550\t233100\t凤阳\t安徽"}));

            auto* provinceList = Child<QComboBox>(screen.get(), "Combo1");
            QCOMPARE(provinceList->count(), 31);
            QVERIFY(Choose(provinceList, QStringLiteral("河北")));
            QCOMPARE(Rows(recordList), QStringList({"0311\t050000\t石家庄\t河北", "0310\t056000\t河北村\t山东"}));
            // The rows are there to be read and copied, not edited.
            QTest::mouseDClick(recordList->viewport(), Qt::LeftButton, {},
                               recordList->visualRect(recordList->model()->index(0, 0)).center());
            QTest::keyClick(recordList, Qt::Key_F2);
            QVERIFY(recordList->findChildren<QLineEdit*>().isEmpty());
            QCOMPARE(Rows(recordList), QStringList({"0311\t050000\t石家庄\t河北", "0310\t056000\t河北村\t山东"}));

            QVERIFY(ReturnThroughImage1(screen.get()));
            checked = true;
        });
        screen->showModal();
        QVERIFY(checked);
        QCOMPARE(exits.reported(), kReturnedOnce);
    }
};

QTEST_MAIN(PostalScreenTest)
#include "postal_screen_test.moc"
