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
        : searchBox(screen->findChild<QLineEdit*>(QStringLiteral("Text7"))),
          idiomList(screen->findChild<QListWidget*>(QStringLiteral("List11"))),
          entryBox(screen->findChild<QPlainTextEdit*>(QStringLiteral("Text9"))),
          backButton(screen->findChild<QPushButton*>(QStringLiteral("Command4"))) {}
    bool found() const { return searchBox && idiomList && entryBox && backButton; }

    QLineEdit* searchBox;
    QListWidget* idiomList;
    QPlainTextEdit* entryBox;
    QPushButton* backButton;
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
            auto [searchBox, idiomList, entryBox, backButton] = c;
            auto* prompt = screen->findChild<QLabel*>(QStringLiteral("Label5"));
            QVERIFY(prompt);
            QCOMPARE(screen->windowTitle(), QStringLiteral("成语词典"));
            QCOMPARE(prompt->text(), QStringLiteral("请输入要查询的成语或拼音"));
            QCOMPARE(backButton->text(), QStringLiteral("返回"));
            QCOMPARE(screen->findChild<QGroupBox*>()->title(), QStringLiteral("成语词典"));
            test::ScreenExitSpy exits(screen);
            QCOMPARE(screen->focusWidget(), searchBox);
            QCOMPARE(entryBox->toPlainText(), Shown(IdiomHelpText(324)));

            Commit(searchBox, QStringLiteral("一日"));
            QCOMPARE(Rows(idiomList), QStringList({"一日千里", "一日三秋"}));
            ClickRow(idiomList, 1);
            QCOMPARE(entryBox->toPlainText(),
                     Shown(QStringLiteral("\r\n\r\n\r\n\r\n\t一日三秋\r\n\r\n\r\n\tyī rì sān qiū\r\n\r\n\r\n"
                                          "\t一天不见，像过了三年。\r\n\r\n\r\n\tyrsq")));

            searchBox->clear();
            QTest::keyClick(searchBox, Qt::Key_Space);
            QCOMPARE(searchBox->text(), QString());
            QCOMPARE(Rows(idiomList), QStringList({"一日千里", "一日三秋"}));

            // Pinyin typed on the keyboard: initials, then the reading with
            // spaces; the entry waits for a click.
            QTest::keyClicks(searchBox, QStringLiteral("bbjs"));
            QCOMPARE(Rows(idiomList), QStringList({"比比皆是"}));
            QVERIFY(entryBox->toPlainText().contains(QStringLiteral("一日三秋")));
            searchBox->clear();
            QTest::keyClicks(searchBox, QStringLiteral("yi ri"));
            QCOMPARE(Rows(idiomList), QStringList({"一日千里", "一日三秋"}));
            QTest::keyClicks(searchBox, QStringLiteral("qian"));
            QCOMPARE(Rows(idiomList), QStringList({"一日千里"}));
            searchBox->clear();
            QTest::keyClicks(searchBox, QStringLiteral("bbjj"));
            QCOMPARE(idiomList->count(), 0);

            QTest::mouseClick(backButton, Qt::LeftButton);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
        }));
    }

    // A key matching more than 300 idioms lists the first 300; lower-case
    // typing finds capitals, and the entry shows them as stored.
    void listsAtMost300AndShowsTheDataAsStored() {
        ScopedResourceStore store(Fixture());
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            Commit(c.searchBox, QStringLiteral("一"));
            QCOMPARE(c.idiomList->count(), kMaxIdiomResults);
            QCOMPARE(c.idiomList->item(0)->text(), QStringLiteral("一日千里"));
            QCOMPARE(c.idiomList->item(299)->text(), QStringLiteral("一二297"));
            ClickRow(c.idiomList, 299);
            QVERIFY(c.entryBox->toPlainText().contains(QStringLiteral("\t（暂无释义）\n")));

            c.searchBox->clear();
            Commit(c.searchBox, QStringLiteral("八"));
            QCOMPARE(Rows(c.idiomList), QStringList({"八仙过海"}));
            ClickRow(c.idiomList, 0);
            QVERIFY(c.entryBox->toPlainText().contains(QStringLiteral("\tBā xiān guò hǎi\n")));
        }));
    }

    // Each opening starts afresh: help text, empty list, empty search box.
    void eachOpeningStartsAfresh() {
        ScopedResourceStore store(Fixture());
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            Commit(c.searchBox, QStringLiteral("比"));
            ClickRow(c.idiomList, 0);
            QVERIFY(c.entryBox->toPlainText().contains(QStringLiteral("比比皆是")));
        }));
        QVERIFY(RunScreen([](SubScreen*, const Controls& c) {
            QCOMPARE(c.searchBox->text(), QString());
            QCOMPARE(c.idiomList->count(), 0);
            QCOMPARE(c.entryBox->toPlainText(), Shown(IdiomHelpText(324)));
        }));
    }
};

QTEST_MAIN(IdiomScreenTest)
#include "idiom_screen_test.moc"
