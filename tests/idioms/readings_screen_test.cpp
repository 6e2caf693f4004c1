// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/readings.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/string_store.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace velundo;

namespace {

std::map<int, QString> Fixture() {
    std::map<int, QString> texts;
    for (int number = 450; number <= 461; ++number)
        texts[number] = QStringLiteral("\t\t第%1篇\r\n正文%1\r\n").arg(number);
    return texts;
}

QString Shown(int number) {
    return LoadResourceText(number).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Chooses `title` in the list with the keyboard, one item at a time.
void Choose(QComboBox* combo, const QString& title) {
    const int target = combo->findText(title);
    QVERIFY(target >= 0);
    while (combo->currentIndex() != target)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

}  // namespace

class ReadingsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }

    // Opening shows 三字经; choosing a title shows its text; the picture returns.
    void showsTheChosenReading() {
        ScopedResourceStore store(Fixture());
        QWidget owner;
        owner.show();
        for (int opening = 0; opening < 2; ++opening) {
            std::unique_ptr<SubScreen> screen(CreateReadingsScreen(&owner));
            QVERIFY(screen);
            test::ScreenExitSpy exits(screen.get());
            bool checked = false;
            QTimer::singleShot(0, screen.get(), [&] {
                const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
                auto* readingBox = screen->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
                auto* titleBox = screen->findChild<QComboBox*>(QStringLiteral("Combo1"));
                auto* prompt = screen->findChild<QLabel*>(QStringLiteral("Label1"));
                auto* backPicture = screen->findChild<PictureWidget*>(QStringLiteral("Image1"));
                QVERIFY(readingBox && titleBox && prompt && backPicture);
                QVERIFY(exits.isEmpty());
                QCOMPARE(screen->windowTitle(), QStringLiteral("Velundo"));
                QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
                QVERIFY(!(screen->windowFlags() & Qt::WindowMinimizeButtonHint));
                QCOMPARE(screen->minimumSize(), screen->maximumSize());
                QCOMPARE(prompt->text(), QStringLiteral("请选择篇目："));
                QCOMPARE(backPicture->toolTip(), QStringLiteral("返回"));
                QVERIFY(readingBox->isReadOnly());
                QCOMPARE(readingBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                QCOMPARE(readingBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

                QCOMPARE(titleBox->currentText(), QStringLiteral("《三字经》"));
                QCOMPARE(readingBox->toPlainText(), Shown(450));
                QStringList items;
                for (int i = 0; i < titleBox->count(); ++i)
                    items << titleBox->itemText(i);
                QCOMPARE(items, ReadingTitles());

                Choose(titleBox, QStringLiteral("《唐诗三百首》律诗"));
                QCOMPARE(readingBox->toPlainText(), Shown(459));
                Choose(titleBox, QStringLiteral("《唐诗三百首》绝句"));
                QCOMPARE(readingBox->toPlainText(), Shown(460));
                Choose(titleBox, QStringLiteral("《论语》一"));
                QCOMPARE(readingBox->toPlainText(), Shown(454));

                QTest::mouseClick(backPicture, Qt::LeftButton);
                checked = true;
            });
            screen->showModal();
            QVERIFY(checked);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
        }
    }
};

QTEST_MAIN(ReadingsScreenTest)
#include "readings_screen_test.moc"
