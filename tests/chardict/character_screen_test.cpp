// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_help.h"
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_screen.h"
#include "chardict/character_table.h"
#include "chardict/click_list.h"
#include "chardict/key_card_picture.h"
#include "fixture_table.h"
#include "shell/look.h"
#include "shell/screens.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/embedded_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace velundo;
using namespace velundo::test;

namespace {

const QString kDirectInputMessage =
    QStringLiteral("请用任何一种输入法输入要查询的汉字，或复制粘贴要查询的汉字。");

// What a text box shows for a stored text (line breaks CR LF).
QString Shown(const QString& stored) {
    return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QStringList Items(const QListView* list) {
    QStringList items;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        items << list->model()->index(i, 0).data().toString();
    return items;
}

// Types `text` as an input method commits it.
void Commit(QWidget* widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

void MoveOver(QWidget* widget) {
    QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void ClickItem(QListView* list, const QString& text) {
    const QModelIndexList items =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    list->scrollTo(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(items.first()).center());
}

// Runs `action`, which must show one message box, and gives the box's text
// after pressing its OK button; empty when no box showed.
QString MessageShownBy(const std::function<void()>& action) {
    QString text;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            if (box->windowTitle() != QStringLiteral("Velundo") || box->buttons().size() != 1)
                text = QStringLiteral("(wrong message box) ") + text;
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    action();
    return text;
}

}  // namespace

class CharacterScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
        InstallEmbeddedTexts();   // fixture stores stand in front of it
        UnloadCharacterTable();
    }

    void cleanup() { UnloadCharacterTable(); }

    // The pinyin lists come in the order a sorted list box gives: syllables by
    // letters, then tone (ā á ǎ à, then the neutral tone); characters as the
    // user's language orders texts (the rows here order alike in every locale).
    void listOrders_data() {
        QTest::addColumn<bool>("syllables");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("no syllables") << true << QStringList() << QStringList();
        QTest::newRow("tones, neutral tone, longer syllable")
            << true << QStringList({"bāi", "bà", "bɑ", "bā", "bá"}) << QStringList({"bā", "bá", "bà", "bɑ", "bāi"});
        QTest::newRow("no characters") << false << QStringList() << QStringList();
        QTest::newRow("characters") << false << QStringList({"吧", "叭", "八"}) << QStringList({"八", "叭", "吧"});
        QTest::newRow("numbers as text") << false << QStringList({"9", "10"}) << QStringList({"10", "9"});
    }

    void listOrders() {
        QFETCH(bool, syllables);
        QFETCH(QStringList, given);
        QFETCH(QStringList, sorted);
        QCOMPARE(syllables ? SortedByPinyin(given) : SortedAsText(given), sorted);
    }

    // The screen as it opens: the help text, direct input with the focus in
    // Text1, the table loaded; 返回 goes back to the menu.
    void opensInDirectInputMode() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            QCOMPARE(screen->windowTitle(), QStringLiteral("汉字字典和输入法编码字典"));
            QVERIFY(IsCharacterTableLoaded());
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(CharacterHelpText()));
            QVERIFY(recordBox(screen)->isReadOnly());
            QVERIFY(enlargedCharacter(screen)->isReadOnly());
            QVERIFY(option(screen, 0)->isChecked());
            QVERIFY(characterInput(screen)->isVisible());
            QCOMPARE(screen->focusWidget(), characterInput(screen));
            for (const char* hidden : {"List1", "List4", "List8", "Combo1", "Text3", "zg1", "zg2", "zg3", "zg4"})
                QVERIFY2(screen->findChild<QWidget*>(hidden)->isHidden(), hidden);
            QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        });
    }

    void directInput() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            QLineEdit* input = characterInput(screen);
            Commit(input, QStringLiteral("贾"));
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("贾"));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"贾")));
            QCOMPARE(input->text(), QString());

            // Pasted text: all of it enlarged, the first character's record.
            Commit(input, QStringLiteral("叭贾"));
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("叭贾"));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"叭")));

            // A GBK character without a record.
            Commit(input, QStringLiteral("啊"));
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("啊"));
            QCOMPARE(recordBox(screen)->toPlainText(), kCharacterNotFound);

            // A space is dropped silently; what GBK does not write in two
            // bytes is refused with a message and changes nothing else.
            QCOMPARE(MessageShownBy([&] { QTest::keyClick(input, Qt::Key_Space); }), QString());
            QCOMPARE(input->text(), QString());
            for (const QString& bad : {QStringLiteral("a"), QStringLiteral("9贾"), QString::fromUcs4(U"😀贾"),
                                       QStringLiteral("€"), QString(QChar(0xDC00)) + "贾"}) {
                QCOMPARE(MessageShownBy([&] { Commit(input, bad); }), kDirectInputMessage);
                QCOMPARE(input->text(), QString());
                QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("啊"));
            }

            // A very long paste.
            Commit(input, QStringLiteral("贾") + QString(100000, QChar(u'啊')));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"贾")));
            QCOMPARE(input->text(), QString());
        });
    }

    void pinyinSearch() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            option(screen, 1)->click();
            auto* initialList = list(screen, "List1");
            auto* syllableList = list(screen, "List2");
            auto* syllableCharacterList = list(screen, "List3");
            QVERIFY(initialList->isVisible() && syllableList->isVisible() && syllableCharacterList->isVisible());
            QVERIFY(characterInput(screen)->isHidden());
            QCOMPARE(initialList->model()->rowCount(), 26);

            ClickItem(initialList, "c");
            QCOMPARE(Items(syllableList), QStringList({"cái"}));
            ClickItem(initialList, "b");
            QCOMPARE(Items(syllableList), QStringList({"bā", "bà"}));
            ClickItem(syllableList, "bà");
            QCOMPARE(Items(syllableCharacterList), QStringList({"叭"}));
            ClickItem(syllableCharacterList, "叭");
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("叭"));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"叭")));

            // The keyboard moves through a list as clicks do.
            initialList->setFocus();
            QTest::keyClick(initialList, Qt::Key_Down);
            QCOMPARE(initialList->currentIndex().data().toString(), QStringLiteral("c"));
            QCOMPARE(Items(syllableList), QStringList({"cái"}));
            QCOMPARE(Items(syllableCharacterList), QStringList());

            // Switching modes keeps the character shown and the lists filled.
            option(screen, 0)->click();
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("叭"));
            option(screen, 1)->click();
            QCOMPARE(Items(syllableList), QStringList({"cái"}));
        });
    }

    // Pinyin typed while a list of the pinyin search has the focus picks
    // the initial and the syllable and lists the syllable's characters.
    void typedPinyinPicksInitialAndSyllable() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            option(screen, 1)->click();
            auto* initialList = list(screen, "List1");
            auto* syllableList = list(screen, "List2");
            auto* syllableCharacterList = list(screen, "List3");
            const auto picked = [&] {
                return QStringList({initialList->currentIndex().data().toString(),
                                    syllableList->currentIndex().data().toString()});
            };
            initialList->setFocus();
            QTest::keyClicks(initialList, QStringLiteral("jia"));
            QCOMPARE(picked(), QStringList({"j", "jiǎ"}));
            QTest::keyClick(initialList, Qt::Key_4);
            QCOMPARE(picked(), QStringList({"j", "jià"}));
            QCOMPARE(Items(syllableList), QStringList({"jiǎ", "jià"}));
            QCOMPARE(Items(syllableCharacterList), QStringList({"贾"}));
            QVERIFY(syllableList->selectionModel()->isSelected(syllableList->currentIndex()));

            // Backspace takes the tone back; a key that leads nowhere after
            // the letters typed starts a new syllable.
            QTest::keyClick(initialList, Qt::Key_Backspace);
            QTest::keyClick(initialList, Qt::Key_3);
            QCOMPARE(picked(), QStringList({"j", "jiǎ"}));
            QTest::keyClicks(initialList, QStringLiteral("zh"));
            QCOMPARE(picked(), QStringList({"zh", "zhēn"}));
            QCOMPARE(Items(syllableCharacterList), QStringList({"贞"}));
            QTest::keyClicks(initialList, QStringLiteral("eng"));
            QCOMPARE(picked(), QStringList({"zh", "zhēng"}));
            QCOMPARE(Items(syllableCharacterList), QStringList({"丁"}));

            // A digit that fits nothing changes nothing.
            QTest::keyClick(initialList, Qt::Key_9);
            QCOMPARE(picked(), QStringList({"zh", "zhēng"}));

            // Typing in the character list works the same; a click there
            // still shows the character.
            syllableCharacterList->setFocus();
            QTest::keyClicks(syllableCharacterList, QStringLiteral("ba4"));
            QCOMPARE(picked(), QStringList({"b", "bà"}));
            QCOMPARE(Items(syllableCharacterList), QStringList({"叭"}));
            QCOMPARE(screen->focusWidget(), syllableCharacterList);
            ClickItem(syllableCharacterList, "叭");
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("叭"));

            // The arrow keys still move through a list.
            initialList->setFocus();
            QTest::keyClick(initialList, Qt::Key_Down);
            QCOMPARE(initialList->currentIndex().data().toString(), QStringLiteral("c"));
            QCOMPARE(Items(syllableList), QStringList({"cái"}));
        });
    }

    void radicalSearch() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            option(screen, 2)->click();
            auto* radicalStrokeList = list(screen, "List4");
            auto* radicalList = list(screen, "List5");
            auto* remainingStrokeList = list(screen, "List6");
            auto* radicalCharacterList = list(screen, "List7");
            QVERIFY(radicalStrokeList->isVisible() && radicalCharacterList->isVisible());
            QVERIFY(list(screen, "List1")->isHidden());
            QCOMPARE(Items(radicalStrokeList), QStringList({"0", "1", "3", "4"}));

            ClickItem(radicalStrokeList, "3");
            QCOMPARE(Items(radicalList), QStringList({"口"}));
            ClickItem(radicalList, "口");
            QCOMPARE(Items(radicalCharacterList), QStringList({"叭", "吃", "哦", "嗯"}));
            QCOMPARE(Items(remainingStrokeList), QStringList({"2", "3", "7", "10"}));
            ClickItem(remainingStrokeList, "3");
            QCOMPARE(Items(radicalCharacterList), QStringList({"吃"}));
            ClickItem(radicalCharacterList, "吃");
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("吃"));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"吃")));

            // Characters filed under no radical.
            ClickItem(radicalStrokeList, "0");
            QCOMPARE(Items(remainingStrokeList), QStringList());
            QCOMPARE(Items(radicalCharacterList), QStringList());
            ClickItem(radicalList, "难检字");
            QCOMPARE(Items(radicalCharacterList), QStringList({"卝"}));
        });
    }

    void strokeSearch() {
        ScopedResourceStore store(SmallDictionary());
        run([&](SubScreen* screen) {
            option(screen, 3)->click();
            auto* strokeCharacterList = list(screen, "List8");
            auto* combo = screen->findChild<QComboBox*>("Combo1");
            auto* order = screen->findChild<QLineEdit*>("Text3");
            QVERIFY(strokeCharacterList->isVisible() && combo->isVisible() && order->isVisible());
            QCOMPARE(combo->currentText(), QStringLiteral("1"));
            QCOMPARE(combo->itemText(combo->count() - 1), kAnyStrokes);
            QCOMPARE(Items(strokeCharacterList), QStringList({"一"}));

            const auto chooseTotal = [&](const QString& total) {
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), total);
                QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            };
            chooseTotal("10");
            QCOMPARE(Items(strokeCharacterList), QStringList({"哦", "贾"}));
            QTest::keyClicks(order, "125");
            QCOMPARE(Items(strokeCharacterList), QStringList({"贾"}));

            // A stroke other than 1 to 5: the message, then every character
            // of the total again.
            const QString message = MessageShownBy([&] { QTest::keyClicks(order, "6"); });
            QVERIFY2(message.startsWith(QStringLiteral("请按笔画顺序输入前几笔的笔顺数字代号：")), qPrintable(message));
            QCOMPARE(order->text(), QString());
            QCOMPARE(Items(strokeCharacterList), QStringList({"哦", "贾"}));
            QVERIFY(!MessageShownBy([&] { QTest::keyClicks(order, "a"); }).isEmpty());
            QCOMPARE(order->text(), QString());

            // Only the last character is checked: a paste with a bad one
            // inside finds nothing.
            QCOMPARE(MessageShownBy([&] { Commit(order, QStringLiteral("1a5")); }), QString());
            QCOMPARE(Items(strokeCharacterList), QStringList());
            order->clear();

            combo->setCurrentIndex(combo->count() - 1);
            emit combo->activated(combo->count() - 1);
            QCOMPARE(strokeCharacterList->model()->rowCount(), 10);
            QCOMPARE(Items(strokeCharacterList).last(), QStringLiteral("嗯"));   // the last record too
            chooseTotal("abc");
            QCOMPARE(Items(strokeCharacterList), QStringList());
            chooseTotal("13");
            ClickItem(strokeCharacterList, "嗯");
            QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("嗯"));
            QCOMPARE(recordBox(screen)->toPlainText(), Shown(FormatCharacterRecord(u"嗯")));
        });
    }

    // Pointing at the enlarged character shows one card per letter of its
    // first Wubi 86 code; pointing at the record text hides them.
    void keyCards_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("letters");
        QTest::newRow("one letter") << "一" << "g";
        QTest::newRow("three letters") << "贾" << "smu";
        QTest::newRow("four letters") << "哦" << "ktrt";
        QTest::newRow("two codes") << "丁" << "sgh";
        QTest::newRow("no code") << "财" << "";
        QTest::newRow("no record") << "啊" << "";
    }
    void keyCards() {
        QFETCH(QString, character);
        QFETCH(QString, letters);
        std::map<int, QString> texts = SmallDictionary();
        texts[101].replace(QStringLiteral("\tsgh\t"), QStringLiteral("\tsgh,sghk\t"));
        texts[103].replace(QStringLiteral("\tmftt\t"), QStringLiteral("\t无\t"));
        ScopedResourceStore store(texts);
        run([&](SubScreen* screen) {
            const auto cards = [&] {
                QString shown;
                for (int k = 1; k <= 4; ++k) {
                    auto* card = screen->findChild<KeyCardPicture*>(QStringLiteral("zg%1").arg(k));
                    if (!card->isHidden())
                        shown += card->letter();
                }
                return shown;
            };
            MoveOver(enlargedCharacter(screen));   // nothing shown yet
            QCOMPARE(cards(), QString());
            Commit(characterInput(screen), character);
            MoveOver(enlargedCharacter(screen));
            QCOMPARE(cards(), letters);
            if (!letters.isEmpty()) {
                auto* zg1 = screen->findChild<KeyCardPicture*>("zg1");
                QCOMPARE(zg1->geometry().topLeft(), QPoint(224, 8));
                QCOMPARE(zg1->size(), QSize(80, 80));
                QVERIFY(zg1->isVisible());
                QVERIFY(!zg1->grab().isNull());
                MoveOver(zg1);   // the cards stay while the pointer passes over them
                QCOMPARE(cards(), letters);
            }
            MoveOver(recordBox(screen)->viewport());
            QCOMPARE(cards(), QString());

            // A new character's cards show once the old ones were hidden.
            Commit(characterInput(screen), QStringLiteral("贾"));
            MoveOver(enlargedCharacter(screen));
            QCOMPARE(cards(), QStringLiteral("smu"));
            Commit(characterInput(screen), QStringLiteral("一"));
            MoveOver(enlargedCharacter(screen));
            QCOMPARE(cards(), QStringLiteral("smu"));
            MoveOver(screen->findChild<QGroupBox*>("Frame1"));
            MoveOver(enlargedCharacter(screen));
            QCOMPARE(cards(), QStringLiteral("g"));
        });
    }

    // On the program's own data, a character is reached in each of the four
    // ways and shows its record each time.
    void reachesACharacterInEveryModeOnTheRealData() {
        if (!HasResourceText(catalogue::kCharacterFirst))
            QSKIP("the build carries no character data");
        run([&](SubScreen* screen) {
            const QString c = QStringLiteral("贾");
            const std::optional<int> n = FindCharacterRecord(c);
            QVERIFY(n);
            const auto field = [&](int f) { return Characters().field(*n, f).toString(); };
            const QString record = Shown(FormatCharacterRecord(c));
            const auto showOther = [&] {
                option(screen, 0)->click();
                Commit(characterInput(screen), QStringLiteral("一"));
                QCOMPARE(enlargedCharacter(screen)->text(), QStringLiteral("一"));
            };

            Commit(characterInput(screen), c);
            QCOMPARE(recordBox(screen)->toPlainText(), record);

            showOther();
            option(screen, 1)->click();
            const QString reading = field(kReadings).section(u',', 0, 0);
            ClickItem(list(screen, "List1"), field(kInitial));
            ClickItem(list(screen, "List2"), reading);
            ClickItem(list(screen, "List3"), c);
            QCOMPARE(enlargedCharacter(screen)->text(), c);
            QCOMPARE(recordBox(screen)->toPlainText(), record);

            showOther();
            option(screen, 2)->click();
            ClickItem(list(screen, "List4"), field(kRadicalStrokes));
            ClickItem(list(screen, "List5"), field(kRadical));
            ClickItem(list(screen, "List6"), field(kRemainingStrokes));
            ClickItem(list(screen, "List7"), c);
            QCOMPARE(recordBox(screen)->toPlainText(), record);

            showOther();
            option(screen, 3)->click();
            auto* combo = screen->findChild<QComboBox*>("Combo1");
            const QString total = QString::number(field(kRadicalStrokes).toInt() + field(kRemainingStrokes).toInt());
            combo->setCurrentIndex(combo->findText(total));
            emit combo->activated(combo->currentIndex());
            QTest::keyClicks(screen->findChild<QLineEdit*>("Text3"), field(kStrokeOrder));
            ClickItem(list(screen, "List8"), c);
            QCOMPARE(recordBox(screen)->toPlainText(), record);
        });
    }

    // The table is loaded once and kept: a second opening finds it loaded.
    void opensThroughTheMenuFactoryAndKeepsTheTable() {
        ScopedResourceStore store(SmallDictionary());
        QWidget owner;
        owner.show();
        for (int opening = 0; opening < 2; ++opening) {
            std::unique_ptr<SubScreen> screen(CreateScreen(ScreenId::CharacterDictionary, &owner));
            QVERIFY(screen);
            QTimer::singleShot(0, screen.get(), [&] {
                const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
                QCOMPARE(recordBox(screen.get())->toPlainText(), Shown(CharacterHelpText()));
                QCOMPARE(Characters().recordCount(), 10);
            });
            screen->showModal();
        }
    }

private:
    static QLineEdit* characterInput(SubScreen* s) { return s->findChild<QLineEdit*>("Text1"); }
    static QLineEdit* enlargedCharacter(SubScreen* s) { return s->findChild<QLineEdit*>("Text4"); }
    static QPlainTextEdit* recordBox(SubScreen* s) { return s->findChild<QPlainTextEdit*>("Text2"); }
    static QRadioButton* option(SubScreen* s, int i) {
        return s->findChild<QRadioButton*>(QStringLiteral("Option1%1").arg(i));
    }
    static QListView* list(SubScreen* s, const char* name) { return s->findChild<QListView*>(name); }

    // Opens the screen over a main window, runs `checks` inside it, returns;
    // the screen reports one return.
    void run(const std::function<void(SubScreen*)>& checks) {
        QWidget owner;
        owner.show();
        std::unique_ptr<SubScreen> screen(CreateCharacterScreen(&owner));
        ScreenExitSpy exits(screen.get());
        bool ran = false;
        QTimer::singleShot(0, screen.get(), [&] {
            const auto leave = qScopeGuard([&] { screen->returnToMenu(); });
            QVERIFY(exits.isEmpty());
            checks(screen.get());
            ran = !QTest::currentTestFailed();
        });
        screen->showModal();
        QVERIFY(ran);
        QCOMPARE(exits.reported(), kReturnedOnce);
    }
};

QTEST_MAIN(CharacterScreenTest)
#include "character_screen_test.moc"
