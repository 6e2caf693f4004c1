// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_testing.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"

#include <QLabel>
#include <QLineEdit>
#include "texts/embedded_texts.h"

#include <QtTest>

using namespace velundo;
using namespace velundo::testing_tools;

class PeriodicTableScreenTest : public QObject {
    Q_OBJECT
private:
    static void withScreen(const std::function<void(SubScreen*)>& checks) {
        WithScreen(CreatePeriodicTableScreen, checks);
    }

    static QLabel* cell(SubScreen* screen, int index) {
        return screen->findChild<QLabel*>(QStringLiteral("YS%1").arg(index));
    }
    static QStringList shown(SubScreen* screen) {
        QStringList texts;
        for (int i = 1; i <= 8; ++i)
            texts << screen->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i))->text();
        return texts;
    }
    // The pointer moving over `label`, as the window system reports it.
    static void pointAt(QLabel* label) {
        const QPointF centre = QRectF(label->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, label->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }

private Q_SLOTS:
    void initTestCase() {
        InstallEmbeddedTexts();
        InstallFontSubstitutions();
    }

    void drawsTheCells() {
        withScreen([](SubScreen* screen) {
            QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("元素周期表"));
            for (int index = 0; index <= 122; ++index)
                QVERIFY2(cell(screen, index), qPrintable(QString::number(index)));
            QCOMPARE(cell(screen, 0)->text(), QString());
            QCOMPARE(cell(screen, 1)->text(), QStringLiteral("H"));
            QCOMPARE(cell(screen, 58)->text(), QStringLiteral("Hf"));
            QCOMPARE(cell(screen, 82)->text(), QStringLiteral("Ds"));
            QCOMPARE(cell(screen, 105)->text(), QStringLiteral("Th"));
            QCOMPARE(cell(screen, 122)->text(), QStringLiteral("人造元素"));
            const auto colour = [&](int index) { return cell(screen, index)->palette().color(QPalette::Window); };
            QCOMPARE(colour(26), QColor(192, 192, 255));   // Fe, solid
            QCOMPARE(colour(1), QColor(255, 255, 0));      // H, gas
            QCOMPARE(colour(35), QColor(128, 255, 255));   // Br, liquid
            QCOMPARE(colour(90), QColor(128, 128, 128));   // Og, artificial
            QCOMPARE(colour(119), QColor(192, 192, 255));
            QCOMPARE(colour(0), kScreenBackground);
            // Cells of one period share a row; the lanthanides sit below the table.
            QCOMPARE(cell(screen, 1)->y(), cell(screen, 2)->y());
            QVERIFY(cell(screen, 91)->y() > cell(screen, 90)->y());
            QCOMPARE(cell(screen, 91)->x(), cell(screen, 58)->x());   // Ce under Hf, the fourth column
            QCOMPARE(screen->focusWidget()->objectName(), QStringLiteral("Text1"));
            QCOMPARE(screen->findChild<PictureWidget*>(QStringLiteral("Image1"))->toolTip(), QStringLiteral("返回"));
        });
    }

    void pointingAtACellShowsItsElement() {
        withScreen([](SubScreen* screen) {
            pointAt(cell(screen, 6));
            QCOMPARE(shown(screen), (QStringList{"Carbon", "碳", "6", "12.011", "2,4", "2s2 2p2", "3550", "3825"}));
            pointAt(cell(screen, 17));
            QCOMPARE(shown(screen)[0], QStringLiteral("Chlorine"));
            pointAt(cell(screen, 20));
            QCOMPARE(shown(screen)[0], QStringLiteral("Calcium"));
            pointAt(cell(screen, 73));   // francium, element 87
            QCOMPARE(shown(screen), (QStringList{"Francium", "钫", "87", "(223)", "2,8,18,32,18,8,1", "7s1", "27", "N/A"}));

            // Legend and empty cells change nothing.
            for (int index : {0, 119, 120, 121, 122}) {
                pointAt(cell(screen, index));
                QCOMPARE(shown(screen)[0], QStringLiteral("Francium"));
            }
            pointAt(cell(screen, 76));
            QCOMPARE(shown(screen)[1], QStringLiteral("\U0002CB3B"));
            pointAt(cell(screen, 90));
            QCOMPARE(shown(screen)[0], QStringLiteral("Oganesson"));
        });
    }
};

QTEST_MAIN(PeriodicTableScreenTest)
#include "periodic_table_screen_test.moc"
