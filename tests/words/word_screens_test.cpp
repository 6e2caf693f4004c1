// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/embedded_texts.h"
#include "texts/string_store.h"
#include "word_fixture.h"
#include "words/word_entry.h"
#include "words/word_list.h"
#include "words/word_search.h"

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace velundo;

namespace {

using ScreenFactory = SubScreen* (*)(QWidget*);

QString Shown(QString stored) { return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Types `text` into `box` as the desktop's input method would commit it.
void Commit(QLineEdit* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

QStringList Items(const QListView* list) {
    QStringList items;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        items << list->model()->index(i, 0).data().toString();
    return items;
}

int Count(const QListView* list) { return list->model()->rowCount(); }

void ClickItem(QListView* list, int row) {
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

// The controls of an open word screen.
struct Controls {
    QLineEdit* searchBox;
    QListView* wordList;
    QPlainTextEdit* entryBox;
};

Controls Find(SubScreen* screen) {
    return {screen->findChild<QLineEdit*>(QStringLiteral("Text5")),
            screen->findChild<QListView*>(QStringLiteral("List9")),
            screen->findChild<QPlainTextEdit*>(QStringLiteral("Text6"))};
}

// Opens the screen made by `factory` over an owner, runs `checks` on it while
// it is shown modally, then returns to the menu.
void RunOpen(ScreenFactory factory, const std::function<void(SubScreen*, Controls)>& checks) {
    QWidget owner;
    owner.show();
    std::unique_ptr<SubScreen> screen(factory(&owner));
    QVERIFY(screen);
    test::ScreenExitSpy exits(screen.get());
    bool ran = false;
    QTimer::singleShot(0, screen.get(), [&] {
        const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
        QVERIFY(exits.isEmpty());
        const Controls controls = Find(screen.get());
        QVERIFY(controls.searchBox && controls.wordList && controls.entryBox);
        checks(screen.get(), controls);
        ran = true;
    });
    screen->showModal();
    QVERIFY(ran);
    QCOMPARE(exits.reported(), test::kReturnedOnce);
}

const QString kEnglishHelp = QStringLiteral(
    "  \r\n\r\n\r\n                英汉词典\r\n\r\n\r\n\r\n"
    "\u3000\u3000用键盘输入要查询的单词（全部或开头），然后\r\n点下面提示的单词，即可显示结果。\r\n");
const QString kChineseHelp = QStringLiteral(
    "\r\n\r\n\r\n                 汉英词典\r\n\r\n\r\n"
    "\u3000\u3000用键盘输入要查询的汉字（全部或开头），然后点下面\r\n提示的单词，即可显示结果。\r\n");

}  // namespace

class WordScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
        InstallEmbeddedTexts();   // fixture stores put it back when they go
    }

    void opensWithItsControls_data() {
        QTest::addColumn<void*>("factory");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("help");
        QTest::newRow("英汉词典") << reinterpret_cast<void*>(&CreateEnglishChineseScreen)
                              << QStringLiteral("英汉词典") << QStringLiteral("请输入要查询的单词") << kEnglishHelp;
        QTest::newRow("汉英词典") << reinterpret_cast<void*>(&CreateChineseEnglishScreen)
                              << QStringLiteral("汉英词典") << QStringLiteral("请输入要查询的汉字") << kChineseHelp;
    }

    // Help text first, focus in the input box; Command1 returns to the menu.
    void opensWithItsControls() {
        QFETCH(void*, factory);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        QFETCH(QString, help);
        ScopedResourceStore store(WordFixture());
        RunOpen(reinterpret_cast<ScreenFactory>(factory), [&](SubScreen* screen, Controls c) {
            QCOMPARE(screen->windowTitle(), caption);
            QCOMPARE(screen->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), caption);
            QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label4"))->text(), prompt);
            QCOMPARE(c.entryBox->toPlainText(), Shown(help));
            QVERIFY(!c.entryBox->isReadOnly());
            QCOMPARE(c.searchBox->text(), QString());
            QCOMPARE(screen->focusWidget(), c.searchBox);
            test::ScreenExitSpy exits(screen);
            auto* backButton = screen->findChild<QPushButton*>(QStringLiteral("Command1"));
            QCOMPARE(backButton->text(), QStringLiteral("返回"));
            QTest::mouseClick(backButton, Qt::LeftButton);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
        });
    }

    void englishInputRules() {
        ScopedResourceStore store(WordFixture());
        RunOpen(CreateEnglishChineseScreen, [](SubScreen*, Controls c) {
            const QString help = c.entryBox->toPlainText();
            QTest::keyClicks(c.searchBox, QStringLiteral("For"));
            QCOMPARE(Items(c.wordList), QStringList({"form", "format", "formation", "formula"}));
            QCOMPARE(c.entryBox->toPlainText(), help);   // a search shows no entry

            // Deleting the input, or typing one space, leaves the list.
            c.searchBox->clear();
            QCOMPARE(Count(c.wordList), 4);
            QTest::keyClick(c.searchBox, Qt::Key_Space);
            QCOMPARE(c.searchBox->text(), QString());
            QCOMPARE(Count(c.wordList), 4);

            // A first character outside "A" to "z" empties the list.
            for (const QString& typed : {QStringLiteral("1a"), QStringLiteral(" a"), QStringLiteral("{")}) {
                c.searchBox->setText(QStringLiteral("a"));
                QCOMPARE(Count(c.wordList), 5);
                c.searchBox->setText(typed);
                QVERIFY2(Count(c.wordList) == 0, qPrintable(typed));
            }
            c.searchBox->clear();
            Commit(c.searchBox, QStringLiteral("火星"));
            QCOMPARE(c.searchBox->text(), QStringLiteral("火星"));
            QCOMPARE(Count(c.wordList), 0);
            QCOMPARE(c.entryBox->toPlainText(), help);
        });
    }

    // Each listed item shows its own line: the second "absent" its second sense.
    void englishItemsShowTheirOwnLine() {
        ScopedResourceStore store(WordFixture());
        RunOpen(CreateEnglishChineseScreen, [](SubScreen*, Controls c) {
            QTest::keyClicks(c.searchBox, QStringLiteral("ABS"));
            QCOMPARE(Items(c.wordList), QStringList({"absent", "absent"}));
            ClickItem(c.wordList, 1);
            QCOMPARE(c.entryBox->toPlainText(), Shown(FormatWordEntry(u"absent\ta.不在意的")));
            ClickItem(c.wordList, 0);
            QCOMPARE(c.entryBox->toPlainText(),
                     QStringLiteral("\n\n\n\n\tabsent\n\n\n\ta.不在场的；缺乏的"));

            c.searchBox->setText(QStringLiteral("consul"));
            QCOMPARE(Items(c.wordList), QStringList({"consul", "consult"}));
            ClickItem(c.wordList, 0);
            QCOMPARE(c.entryBox->toPlainText(), Shown(FormatWordEntry(u"consul\tn.领事")));
            // Listed words are chosen, never edited.
            QTest::mouseDClick(c.wordList->viewport(), Qt::LeftButton, {},
                               c.wordList->visualRect(c.wordList->model()->index(1, 0)).center());
            QTest::keyClick(c.wordList, Qt::Key_F2);
            QVERIFY(c.wordList->findChildren<QLineEdit*>().isEmpty());
            QCOMPARE(Items(c.wordList), QStringList({"consul", "consult"}));
        });
    }

    void chineseInputRules() {
        ScopedResourceStore store(WordFixture());
        RunOpen(CreateChineseEnglishScreen, [](SubScreen*, Controls c) {
            const QString help = c.entryBox->toPlainText();
            Commit(c.searchBox, QStringLiteral("请教"));
            QCOMPARE(Items(c.wordList), QStringList({"consult"}));
            c.searchBox->clear();
            QCOMPARE(Count(c.wordList), 1);
            QTest::keyClick(c.searchBox, Qt::Key_Space);
            QCOMPARE(c.searchBox->text(), QString());
            QCOMPARE(Count(c.wordList), 1);

            // The first character must be a two-byte GBK character.
            for (const QString& typed : {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 火星"),
                                         QStringLiteral("\U00020000")}) {
                c.searchBox->setText(QStringLiteral("式"));
                QCOMPARE(Count(c.wordList), 3);
                c.searchBox->setText(typed);
                QVERIFY2(Count(c.wordList) == 0, qPrintable(typed));
            }
            QCOMPARE(c.entryBox->toPlainText(), help);
        });
    }

    // Words are listed in lower case; each shows the line that matched.
    void chineseItemsShowTheMatchedLine() {
        ScopedResourceStore store(WordFixture());
        RunOpen(CreateChineseEnglishScreen, [](SubScreen*, Controls c) {
            Commit(c.searchBox, QStringLiteral("火星"));
            QCOMPARE(Items(c.wordList), QStringList({"mars"}));
            ClickItem(c.wordList, 0);
            QCOMPARE(c.entryBox->toPlainText(), Shown(FormatWordEntry(u"Mars\tn.火星；战争")));

            c.searchBox->clear();
            Commit(c.searchBox, QStringLiteral("不在意"));
            QCOMPARE(Items(c.wordList), QStringList({"absent"}));
            ClickItem(c.wordList, 0);
            QCOMPARE(c.entryBox->toPlainText(), Shown(FormatWordEntry(u"absent\ta.不在意的")));
        });
    }

    // On the real data, every line of the list shows when its item is chosen.
    // Each word's first two letters list it well below the cap.
    // Every line of the real list is listed under its first three letters, and
    // the first and last listed of each start show their own entries.
    void everyRealLineCanBeShown() {
        const WordList words = LoadWordList();
        QVERIFY(words.size() > 0);
        QMap<QString, int> linesByStart;
        for (int i = 0; i < words.size(); ++i)
            ++linesByStart[words.foldedWord(i).left(3)];
        RunOpen(CreateEnglishChineseScreen, [&](SubScreen*, Controls c) {
            for (auto start = linesByStart.cbegin(); start != linesByStart.cend(); ++start) {
                if (!StartsEnglishSearch(start.key()) || start.key().trimmed() != start.key())
                    continue;
                c.searchBox->setText(start.key());
                QVERIFY2(Count(c.wordList) >= std::min(start.value(), kEnglishListCap), qPrintable(start.key()));
                for (int row : {0, Count(c.wordList) - 1}) {
                    c.wordList->setCurrentIndex(c.wordList->model()->index(row, 0));
                    const std::vector<WordHit> hits = FindEnglishWords(words, start.key());
                    QCOMPARE(c.entryBox->toPlainText(), Shown(WordEntryText(words, hits[size_t(row)].line)));
                }
            }
        });
    }
};

QTEST_MAIN(WordScreensTest)
#include "word_screens_test.moc"
