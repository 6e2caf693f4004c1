// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/idiom_search.h"
#include "shell/look.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/string_store.h"

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace velundo;

namespace {

QString Text(const QStringList& records) { return records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

const QString kBiBi = QStringLiteral("比比皆是\tbǐ bǐ jié shì\t到处都是，形容极其常见。\tbbjs");

std::map<int, QString> Fixture() {
    QStringList many;
    for (int i = 0; i < 320; ++i)
        many << QStringLiteral("一二%1\tyī èr\t\tye").arg(i);
    return {{501, Text({QStringLiteral("八仙过海\tBā xiān guò hǎi\tEight Immortals\tbxgh"), kBiBi,
                        QStringLiteral("一日千里\tyī rì qiān lǐ\t一天跑一千里。\tyrql"),
                        QStringLiteral("一日三秋\tyī rì sān qiū\t一天不见，像过了三年。\tyrsq")})},
            {502, Text(many)}};
}

// Chinese arrives through the input method as a committed string.
void Commit(QWidget* widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The controls of an open idiom screen.
struct Controls {
    explicit Controls(SubScreen* screen)
        : text7(screen->findChild<QLineEdit*>(QStringLiteral("Text7"))),
          list11(screen->findChild<QListWidget*>(QStringLiteral("List11"))),
          text9(screen->findChild<QPlainTextEdit*>(QStringLiteral("Text9"))),
          command4(screen->findChild<QPushButton*>(QStringLiteral("Command4"))) {}
    bool found() const { return text7 && list11 && text9 && command4; }

    QLineEdit* text7;
    QListWidget* list11;
    QPlainTextEdit* text9;
    QPushButton* command4;
};

QString Shown(const QString& stored) { return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Opens the idiom screen over a main window, runs `checks` on its controls
// inside it, and returns whether they ran to the end and the screen reported
// one return.
template <typename Checks>
bool RunScreen(Checks checks) {
    QWidget owner;
    owner.show();
    std::unique_ptr<SubScreen> screen(CreateIdiomScreen(&owner));
    if (!screen)
        return false;
    test::ScreenExitSpy exits(screen.get());
    bool finished = false;
    QTimer::singleShot(0, screen.get(), [&] {
        const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
        QVERIFY(exits.isEmpty());
        const Controls controls(screen.get());
        QVERIFY(controls.found());
        checks(screen.get(), controls);
        finished = !QTest::currentTestFailed();
    });
    screen->showModal();
    return finished && exits.reported() == test::kReturnedOnce;
}

}  // namespace

class IdiomScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }

    // Typing lists the idioms that begin with the text; a click shows the
    // entry; one space changes nothing; the return button leaves.
    void typingListsIdiomsAndAClickShowsTheEntry() {
        ScopedResourceStore store(Fixture());
        QVERIFY(RunScreen([](SubScreen* screen, const Controls& c) {
            auto [text7, list11, text9, command4] = c;
            auto* label5 = screen->findChild<QLabel*>(QStringLiteral("Label5"));
            QVERIFY(label5);
            QCOMPARE(screen->windowTitle(), QStringLiteral("成语词典"));
            QCOMPARE(label5->text(), QStringLiteral("请输入要查询的成语或拼音"));
            QCOMPARE(command4->text(), QStringLiteral("返回"));
            QCOMPARE(screen->findChild<QGroupBox*>()->title(), QStringLiteral("成语词典"));
            test::ScreenExitSpy exits(screen);
            QCOMPARE(screen->focusWidget(), text7);
            QCOMPARE(text9->toPlainText(), Shown(IdiomHelpText(324)));

            Commit(text7, QStringLiteral("一日"));
            QCOMPARE(Rows(list11), QStringList({"一日千里", "一日三秋"}));
            ClickRow(list11, 1);
            QCOMPARE(text9->toPlainText(),
                     Shown(QStringLiteral("\r\n\r\n\r\n\r\n\t一日三秋\r\n\r\n\r\n\tyī rì sān qiū\r\n\r\n\r\n"
                                          "\t一天不见，像过了三年。\r\n\r\n\r\n\tyrsq")));

            text7->clear();
            QTest::keyClick(text7, Qt::Key_Space);
            QCOMPARE(text7->text(), QString());
            QCOMPARE(Rows(list11), QStringList({"一日千里", "一日三秋"}));

            // Pinyin typed on the keyboard: initials, then the reading with
            // spaces; the entry waits for a click.
            QTest::keyClicks(text7, QStringLiteral("bbjs"));
            QCOMPARE(Rows(list11), QStringList({"比比皆是"}));
            QVERIFY(text9->toPlainText().contains(QStringLiteral("一日三秋")));
            text7->clear();
            QTest::keyClicks(text7, QStringLiteral("yi ri"));
            QCOMPARE(Rows(list11), QStringList({"一日千里", "一日三秋"}));
            QTest::keyClicks(text7, QStringLiteral("qian"));
            QCOMPARE(Rows(list11), QStringList({"一日千里"}));
            text7->clear();
            QTest::keyClicks(text7, QStringLiteral("bbjj"));
            QCOMPARE(list11->count(), 0);

            QTest::mouseClick(command4, Qt::LeftButton);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
        }));
    }

    // A key matching more than 300 idioms lists the first 300; lower-case
    // typing finds capitals, and the entry shows them as stored.
    void listsAtMost300AndShowsTheDataAsStored() {
        ScopedResourceStore store(Fixture());
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            Commit(c.text7, QStringLiteral("一"));
            QCOMPARE(c.list11->count(), kMaxIdiomResults);
            QCOMPARE(c.list11->item(0)->text(), QStringLiteral("一日千里"));
            QCOMPARE(c.list11->item(299)->text(), QStringLiteral("一二297"));
            ClickRow(c.list11, 299);
            QVERIFY(c.text9->toPlainText().contains(QStringLiteral("\t（暂无释义）\n")));

            c.text7->clear();
            Commit(c.text7, QStringLiteral("八"));
            QCOMPARE(Rows(c.list11), QStringList({"八仙过海"}));
            ClickRow(c.list11, 0);
            QVERIFY(c.text9->toPlainText().contains(QStringLiteral("\tBā xiān guò hǎi\n")));
        }));
    }

    // Each opening starts afresh: help text, empty list, empty search box.
    void eachOpeningStartsAfresh() {
        ScopedResourceStore store(Fixture());
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            Commit(c.text7, QStringLiteral("比"));
            ClickRow(c.list11, 0);
            QVERIFY(c.text9->toPlainText().contains(QStringLiteral("比比皆是")));
        }));
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            QCOMPARE(c.text7->text(), QString());
            QCOMPARE(c.list11->count(), 0);
            QCOMPARE(c.text9->toPlainText(), Shown(IdiomHelpText(324)));
        }));
    }
};

QTEST_MAIN(IdiomScreenTest)
#include "idiom_screen_test.moc"
