// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_screen.h"

#include "chardict/character_help.h"
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_table.h"
#include "chardict/click_list.h"
#include "chardict/key_card_picture.h"
#include "chardict/typed_syllable.h"
#include "chardict/wubi_keys.h"
#include "shell/look.h"
#include "shell/screens.h"
#include "shell/twips.h"
#include "texts/gbk.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velundo {

namespace {

const QString kCaption = QStringLiteral("汉字字典和输入法编码字典");

const QString kDirectInputMessage =
    QStringLiteral("请用任何一种输入法输入要查询的汉字，或复制粘贴要查询的汉字。");

const QString kStrokeOrderMessage = QStringLiteral(
    "请按笔画顺序输入前几笔的笔顺数字代号：\n\n横为1，竖为2，撇为3，捺为4，折为5\n\n"
    "其余笔画并入这五种笔画变通处理。");

const QString kCharacterTip = QStringLiteral(
    "如输入正确的编码也无法输入该字，请打开输入法的GBK选项就可以了，或直接复制粘贴。");

const QString kRecordTip =
    QStringLiteral("查到字后，如将鼠标指向放大的汉字，将会显示该字五笔的拆分方法。");

// The record text aligns its second column with TABs: one stop every four
// full-width characters.
constexpr int kTabStopCharacters = 4;

// The stroke-search list shows its characters in this many columns.
constexpr int kStrokeListColumns = 6;

// Keys typed in the pinyin lists within this time of each other make one
// syllable.
constexpr int kTypingPauseMs = 1000;

template <typename Widget>
Widget* Place(Widget* widget, const QString& name, const QRect& place, const QFont& font) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    widget->setFont(font);
    SetTextColour(widget);
    return widget;
}

ClickList* MakeList(QWidget* parent, const QString& name, const QRect& place, double points) {
    auto* list = Place(new ClickList(parent), name, place, SongTi(points));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBoxBackground(list, kScreenBackground);
    return list;
}

}  // namespace

CharacterScreen::CharacterScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("汉字字典"));
    setWindowTitle(kCaption);
    buildControls();
    setMode(kDirectInput);
    hideKeyCards();
}

void CharacterScreen::buildControls() {
    frame1_ = Place(new QGroupBox(kCaption, this), QStringLiteral("Frame1"),
                    TwipsRect(120, 120, 11895, 7935), SongTi(9));
    frame1_->setMouseTracking(true);
    frame1_->installEventFilter(this);

    const QString modes[] = {QStringLiteral("直接输入"), QStringLiteral("拼音检字"),
                             QStringLiteral("部首检字"), QStringLiteral("笔数检字")};
    const int optionWidths[] = {1575, 1455, 1335, 1335};
    for (int i = 0; i < 4; ++i) {
        option1_[i] = Place(new QRadioButton(modes[i], frame1_), QStringLiteral("Option1%1").arg(i),
                            TwipsRect(120, 240 + 240 * i, optionWidths[i], 255), SongTi(10.5));
    }
    option1_[kDirectInput]->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setMode(i);
        });
    }

    text4_ = Place(new QLineEdit(frame1_), QStringLiteral("Text4"), TwipsRect(2160, 165, 1215, 1170),
                   HeiTi(60));
    text4_->setFrame(false);
    text4_->setReadOnly(true);
    text4_->setToolTip(kCharacterTip);
    SetBoxBackground(text4_, kScreenBackground);
    text4_->setMouseTracking(true);
    text4_->installEventFilter(this);

    command2_ = Place(new QPushButton(QStringLiteral("返回"), frame1_), QStringLiteral("Command2"),
                      TwipsRect(1320, 720, 735, 495), SongTi(14.25));
    connect(command2_, &QPushButton::clicked, this, &SubScreen::returnToMenu);

    text2_ = Place(new QPlainTextEdit(frame1_), QStringLiteral("Text2"), TwipsRect(3480, 240, 8295, 7455),
                   SongTi(15.75));
    text2_->setFrameStyle(QFrame::NoFrame);
    text2_->setReadOnly(true);
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2_->setTabStopDistance(kTabStopCharacters
                               * QFontMetricsF(text2_->font()).horizontalAdvance(QChar(0x4E00)));
    text2_->setToolTip(kRecordTip);
    text2_->setPlainText(CharacterHelpText());
    SetBoxBackground(text2_, kScreenBackground);
    text2_->viewport()->setMouseTracking(true);
    text2_->viewport()->installEventFilter(this);

    // 直接输入
    label1_ = Place(new QLabel(QStringLiteral("输入汉字："), frame1_), QStringLiteral("Label1"),
                    TwipsRect(240, 2040, 2055, 255), SongTi(14.25));
    text1_ = Place(new QLineEdit(frame1_), QStringLiteral("Text1"), TwipsRect(1800, 1920, 735, 375),
                   SongTi(14.25));
    connect(text1_, &QLineEdit::textChanged, this, &CharacterScreen::directInput);

    // 拼音检字
    list1_ = MakeList(frame1_, QStringLiteral("List1"), TwipsRect(360, 1560, 855, 6180), 18);
    list2_ = MakeList(frame1_, QStringLiteral("List2"), TwipsRect(1200, 1560, 1335, 6180), 18);
    list3_ = MakeList(frame1_, QStringLiteral("List3"), TwipsRect(2520, 1560, 855, 6150), 21.75);
    list1_->setTexts(PinyinInitials());
    connect(list1_, &ClickList::clicked, this, &CharacterScreen::initialChosen);
    connect(list2_, &ClickList::clicked, this, &CharacterScreen::syllableChosen);
    // Typing pinyin ("jia3") picks the initial and the syllable.
    for (ClickList* list : {list1_, list2_, list3_}) {
        list->reportTyping(true);
        connect(list, &ClickList::typed, this, &CharacterScreen::pinyinTyped);
        connect(list, &ClickList::erased, this, &CharacterScreen::pinyinErased);
    }

    // 部首检字
    list4_ = MakeList(frame1_, QStringLiteral("List4"), TwipsRect(360, 1560, 615, 6045), 15.75);
    list5_ = MakeList(frame1_, QStringLiteral("List5"), TwipsRect(960, 1560, 735, 6150), 21.75);
    list6_ = MakeList(frame1_, QStringLiteral("List6"), TwipsRect(1680, 1560, 735, 6045), 15.75);
    list7_ = MakeList(frame1_, QStringLiteral("List7"), TwipsRect(2400, 1560, 855, 6150), 21.75);
    connect(list4_, &ClickList::clicked, this, [this] {
        list5_->setTexts(ListRadicalsForStrokes(list4_->selectedText().trimmed()));
        list6_->clear();
        list7_->clear();
    });
    connect(list5_, &ClickList::clicked, this, [this] {
        const RadicalCharacters found = ListCharactersForRadical(list5_->selectedText().trimmed());
        list7_->setTexts(found.characters);
        list6_->setTexts(found.remainingStrokes);
    });
    connect(list6_, &ClickList::clicked, this, [this] {
        list7_->setTexts(ListCharactersForRadicalAndStrokes(list5_->selectedText().trimmed(),
                                                            list6_->selectedText().trimmed()));
    });

    // 笔数检字
    label2_ = Place(new QLabel(QStringLiteral("请选择汉字的笔画数："), frame1_), QStringLiteral("Label2"),
                    TwipsRect(240, 1680, 2175, 255), SongTi(10.5));
    combo1_ = Place(new QComboBox(frame1_), QStringLiteral("Combo1"), TwipsRect(2400, 1560, 855, 375),
                    SongTi(14.25));
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->resize(combo1_->width(), combo1_->sizeHint().height());
    connect(combo1_, &QComboBox::activated, this, &CharacterScreen::strokeSearch);
    connect(combo1_->lineEdit(), &QLineEdit::returnPressed, this, &CharacterScreen::strokeSearch);
    label3_ = Place(new QLabel(QStringLiteral("请输入汉字的笔顺："), frame1_), QStringLiteral("Label3"),
                    TwipsRect(240, 2040, 2295, 375), SongTi(10.5));
    text3_ = Place(new QLineEdit(frame1_), QStringLiteral("Text3"), TwipsRect(2040, 2040, 1095, 375),
                   SongTi(12));
    connect(text3_, &QLineEdit::textChanged, this, &CharacterScreen::strokeOrderInput);
    list8_ = MakeList(frame1_, QStringLiteral("List8"), TwipsRect(360, 2400, 2895, 5280), 21.75);
    // Columns side by side, scrolled sideways.
    list8_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list8_->setFlow(QListView::TopToBottom);
    list8_->setWrapping(true);
    list8_->setResizeMode(QListView::Adjust);
    list8_->setUniformItemSizes(true);
    list8_->setGridSize(QSize((list8_->width() - 2 * list8_->frameWidth()) / kStrokeListColumns,
                              QFontMetrics(list8_->font()).height()));

    for (auto* list : {list3_, list7_, list8_})
        connect(list, &ClickList::clicked, this, [this, list] { showCharacter(list->selectedText()); });

    // The key cards cover the top of the record text while shown.
    for (int k = 0; k < 4; ++k) {
        zg_[k] = new KeyCardPicture(frame1_);
        zg_[k]->setObjectName(QStringLiteral("zg%1").arg(k + 1));
        zg_[k]->setGeometry(TwipsRect(3360 + 1200 * k, 120, 1200, 1200));
        zg_[k]->raise();
    }
}

void CharacterScreen::activate() {
    if (option1_[kDirectInput]->isChecked())
        text1_->clear();
    if (!IsCharacterTableLoaded()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        LoadCharacterTable();
        QApplication::restoreOverrideCursor();
    }
    // The stroke counts offered follow the data.
    list4_->setTexts(RadicalStrokeChoices());
    combo1_->clear();
    combo1_->addItems(TotalStrokeChoices());
    combo1_->setEditText(QStringLiteral("1"));
    frame1_->show();
    if (text1_->isVisible())
        text1_->setFocus();
}

void CharacterScreen::setMode(int mode) {
    label1_->setVisible(mode == kDirectInput);
    text1_->setVisible(mode == kDirectInput);
    for (QWidget* w : std::initializer_list<QWidget*>{list1_, list2_, list3_})
        w->setVisible(mode == kPinyin);
    for (QWidget* w : std::initializer_list<QWidget*>{list4_, list5_, list6_, list7_})
        w->setVisible(mode == kRadical);
    for (QWidget* w : std::initializer_list<QWidget*>{list8_, label2_, combo1_, label3_, text3_})
        w->setVisible(mode == kStrokes);
    if (mode == kDirectInput) {
        text1_->clear();
        text1_->setFocus();
    } else if (mode == kStrokes) {
        strokeSearch();
    }
}

void CharacterScreen::showCharacter(const QString& text) {
    text4_->setText(text);
    text2_->setPlainText(FormatCharacterRecord(text));
}

void CharacterScreen::initialChosen() {
    list2_->setTexts(SortedByPinyin(ListSyllablesForInitial(list1_->selectedText().trimmed())));
    list3_->clear();
}

void CharacterScreen::syllableChosen() {
    list3_->setTexts(SortedAsText(ListCharactersForSyllable(list2_->selectedText().trimmed())));
}

void CharacterScreen::pinyinTyped(const QString& key) {
    // A letter after a pause starts a new syllable; a tone digit always
    // finishes the one typed.
    const bool digit = key.front().isDigit();
    const bool goesOn = digit || (sinceTyping_.isValid() && sinceTyping_.elapsed() < kTypingPauseMs);
    sinceTyping_.start();
    QString typed = goesOn ? typedPinyin_ + key : key;
    if (!ChooseTypedSyllable(typed) && !digit)
        typed = key;   // what was typed before leads nowhere with this key: start again
    if (!ChooseTypedSyllable(typed)) {
        QApplication::beep();
        return;
    }
    typedPinyin_ = typed;
    pickTypedSyllable();
}

void CharacterScreen::pinyinErased() {
    typedPinyin_.chop(1);
    sinceTyping_.start();
    if (!typedPinyin_.isEmpty())
        pickTypedSyllable();
}

void CharacterScreen::pickTypedSyllable() {
    const std::optional<SyllableChoice> choice = ChooseTypedSyllable(typedPinyin_);
    if (!choice)
        return;
    if (list1_->selectedText() != choice->initial) {
        list1_->selectText(choice->initial);
        initialChosen();
    }
    if (!choice->syllable.isEmpty() && list2_->selectedText() != choice->syllable) {
        list2_->selectText(choice->syllable);
        syllableChosen();
    }
}

void CharacterScreen::directInput() {
    const QString x = text1_->text();
    if (x.isEmpty())
        return;   // also the change that emptying the box raises
    if (x != QStringLiteral(" ")) {
        if (IsTwoByteGbk(FirstCharacter(x)))
            showCharacter(x);
        else
            message(kDirectInputMessage);
    }
    text1_->clear();
}

void CharacterScreen::strokeOrderInput() {
    const QString p = text3_->text();
    if (p.isEmpty() || QStringLiteral("12345").contains(p.back())) {
        strokeSearch();
        return;
    }
    message(kStrokeOrderMessage);
    text3_->clear();   // searches again with no prefix
}

void CharacterScreen::strokeSearch() {
    list8_->setTexts(ListCharactersByStrokes(combo1_->currentText(), text3_->text()));
}

void CharacterScreen::pointAtCharacter() {
    if (text4_->text().isEmpty() || !zg_[0]->isHidden())
        return;
    const QString code = WubiCodeInRecordText(text2_->toPlainText());
    if (!code.isEmpty())
        ShowWubiRoots(code);
}

void CharacterScreen::ShowWubiRoots(const QString& code) {
    const std::optional<QString> keys = WubiKeysToShow(code);
    if (!keys)
        return;
    for (int k = 0; k < 4; ++k) {
        if (k < keys->size())
            zg_[k]->setLetter(keys->at(k));
        zg_[k]->setVisible(k < keys->size());
    }
}

void CharacterScreen::hideKeyCards() {
    for (KeyCardPicture* card : zg_)
        card->hide();
}

bool CharacterScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == text4_)
            pointAtCharacter();
        else if (watched == frame1_ || watched == text2_->viewport())
            hideKeyCards();
    }
    return SubScreen::eventFilter(watched, event);
}

void CharacterScreen::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velundo"), text, QMessageBox::Ok, this);
    box.exec();
}

SubScreen* CreateCharacterScreen(QWidget* owner) { return new CharacterScreen(owner); }

}  // namespace velundo
