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
    panel_ = Place(new QGroupBox(kCaption, this), QStringLiteral("Frame1"), TwipsRect(120, 120, 11895, 7935),
                   SongTi(9));
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    const QString modes[] = {QStringLiteral("直接输入"), QStringLiteral("拼音检字"),
                             QStringLiteral("部首检字"), QStringLiteral("笔数检字")};
    const int optionWidths[] = {1575, 1455, 1335, 1335};
    for (int i = 0; i < 4; ++i) {
        modeButtons_[i] = Place(new QRadioButton(modes[i], panel_), QStringLiteral("Option1%1").arg(i),
                                TwipsRect(120, 240 + 240 * i, optionWidths[i], 255), SongTi(10.5));
    }
    modeButtons_[kDirectInput]->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        connect(modeButtons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setMode(i);
        });
    }

    enlargedCharacterBox_ = Place(new QLineEdit(panel_), QStringLiteral("Text4"),
                                  TwipsRect(2160, 165, 1215, 1170), HeiTi(60));
    enlargedCharacterBox_->setFrame(false);
    enlargedCharacterBox_->setReadOnly(true);
    enlargedCharacterBox_->setToolTip(kCharacterTip);
    SetBoxBackground(enlargedCharacterBox_, kScreenBackground);
    enlargedCharacterBox_->setMouseTracking(true);
    enlargedCharacterBox_->installEventFilter(this);

    backButton_ = Place(new QPushButton(QStringLiteral("返回"), panel_), QStringLiteral("Command2"),
                        TwipsRect(1320, 720, 735, 495), SongTi(14.25));
    connect(backButton_, &QPushButton::clicked, this, &SubScreen::returnToMenu);

    recordBox_ = Place(new QPlainTextEdit(panel_), QStringLiteral("Text2"), TwipsRect(3480, 240, 8295, 7455),
                       SongTi(15.75));
    recordBox_->setFrameStyle(QFrame::NoFrame);
    recordBox_->setReadOnly(true);
    recordBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    recordBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    recordBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    recordBox_->setTabStopDistance(kTabStopCharacters
                                   * QFontMetricsF(recordBox_->font()).horizontalAdvance(QChar(0x4E00)));
    recordBox_->setToolTip(kRecordTip);
    recordBox_->setPlainText(CharacterHelpText());
    SetBoxBackground(recordBox_, kScreenBackground);
    recordBox_->viewport()->setMouseTracking(true);
    recordBox_->viewport()->installEventFilter(this);

    // 直接输入
    characterPrompt_ = Place(new QLabel(QStringLiteral("输入汉字："), panel_), QStringLiteral("Label1"),
                             TwipsRect(240, 2040, 2055, 255), SongTi(14.25));
    characterInputBox_ = Place(new QLineEdit(panel_), QStringLiteral("Text1"),
                               TwipsRect(1800, 1920, 735, 375), SongTi(14.25));
    connect(characterInputBox_, &QLineEdit::textChanged, this, &CharacterScreen::onCharacterTyped);

    // 拼音检字
    initialList_ = MakeList(panel_, QStringLiteral("List1"), TwipsRect(360, 1560, 855, 6180), 18);
    syllableList_ = MakeList(panel_, QStringLiteral("List2"), TwipsRect(1200, 1560, 1335, 6180), 18);
    syllableCharacterList_ =
        MakeList(panel_, QStringLiteral("List3"), TwipsRect(2520, 1560, 855, 6150), 21.75);
    initialList_->setTexts(PinyinInitials());
    connect(initialList_, &ClickList::clicked, this, &CharacterScreen::onInitialChosen);
    connect(syllableList_, &ClickList::clicked, this, &CharacterScreen::onSyllableChosen);
    // Typing pinyin ("jia3") picks the initial and the syllable.
    for (ClickList* list : {initialList_, syllableList_, syllableCharacterList_}) {
        list->reportTyping(true);
        connect(list, &ClickList::typed, this, &CharacterScreen::onPinyinTyped);
        connect(list, &ClickList::erased, this, &CharacterScreen::onPinyinErased);
    }

    // 部首检字
    radicalStrokeList_ = MakeList(panel_, QStringLiteral("List4"), TwipsRect(360, 1560, 615, 6045), 15.75);
    radicalList_ = MakeList(panel_, QStringLiteral("List5"), TwipsRect(960, 1560, 735, 6150), 21.75);
    remainingStrokeList_ = MakeList(panel_, QStringLiteral("List6"), TwipsRect(1680, 1560, 735, 6045), 15.75);
    radicalCharacterList_ =
        MakeList(panel_, QStringLiteral("List7"), TwipsRect(2400, 1560, 855, 6150), 21.75);
    connect(radicalStrokeList_, &ClickList::clicked, this, [this] {
        radicalList_->setTexts(ListRadicalsForStrokes(radicalStrokeList_->selectedText().trimmed()));
        remainingStrokeList_->clear();
        radicalCharacterList_->clear();
    });
    connect(radicalList_, &ClickList::clicked, this, [this] {
        const RadicalCharacters found = ListCharactersForRadical(radicalList_->selectedText().trimmed());
        radicalCharacterList_->setTexts(found.characters);
        remainingStrokeList_->setTexts(found.remainingStrokes);
    });
    connect(remainingStrokeList_, &ClickList::clicked, this, [this] {
        radicalCharacterList_->setTexts(ListCharactersForRadicalAndStrokes(
            radicalList_->selectedText().trimmed(), remainingStrokeList_->selectedText().trimmed()));
    });

    // 笔数检字
    strokeCountPrompt_ = Place(new QLabel(QStringLiteral("请选择汉字的笔画数："), panel_),
                               QStringLiteral("Label2"), TwipsRect(240, 1680, 2175, 255), SongTi(10.5));
    strokeCountBox_ = Place(new QComboBox(panel_), QStringLiteral("Combo1"), TwipsRect(2400, 1560, 855, 375),
                            SongTi(14.25));
    strokeCountBox_->setEditable(true);
    strokeCountBox_->setInsertPolicy(QComboBox::NoInsert);
    strokeCountBox_->resize(strokeCountBox_->width(), strokeCountBox_->sizeHint().height());
    connect(strokeCountBox_, &QComboBox::activated, this, &CharacterScreen::searchByStrokes);
    connect(strokeCountBox_->lineEdit(), &QLineEdit::returnPressed, this, &CharacterScreen::searchByStrokes);
    strokeOrderPrompt_ = Place(new QLabel(QStringLiteral("请输入汉字的笔顺："), panel_),
                               QStringLiteral("Label3"), TwipsRect(240, 2040, 2295, 375), SongTi(10.5));
    strokeOrderBox_ = Place(new QLineEdit(panel_), QStringLiteral("Text3"), TwipsRect(2040, 2040, 1095, 375),
                            SongTi(12));
    connect(strokeOrderBox_, &QLineEdit::textChanged, this, &CharacterScreen::onStrokeOrderEdited);
    strokeCharacterList_ = MakeList(panel_, QStringLiteral("List8"), TwipsRect(360, 2400, 2895, 5280), 21.75);
    // Columns side by side, scrolled sideways.
    strokeCharacterList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strokeCharacterList_->setFlow(QListView::TopToBottom);
    strokeCharacterList_->setWrapping(true);
    strokeCharacterList_->setResizeMode(QListView::Adjust);
    strokeCharacterList_->setUniformItemSizes(true);
    strokeCharacterList_->setGridSize(
        QSize((strokeCharacterList_->width() - 2 * strokeCharacterList_->frameWidth()) / kStrokeListColumns,
              QFontMetrics(strokeCharacterList_->font()).height()));

    for (auto* list : {syllableCharacterList_, radicalCharacterList_, strokeCharacterList_})
        connect(list, &ClickList::clicked, this, [this, list] { showCharacter(list->selectedText()); });

    // The key cards cover the top of the record text while shown.
    for (int k = 0; k < 4; ++k) {
        wubiKeyCards_[k] = new KeyCardPicture(panel_);
        wubiKeyCards_[k]->setObjectName(QStringLiteral("zg%1").arg(k + 1));
        wubiKeyCards_[k]->setGeometry(TwipsRect(3360 + 1200 * k, 120, 1200, 1200));
        wubiKeyCards_[k]->raise();
    }
}

void CharacterScreen::activate() {
    if (modeButtons_[kDirectInput]->isChecked())
        characterInputBox_->clear();
    if (!IsCharacterTableLoaded()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        LoadCharacterTable();
        QApplication::restoreOverrideCursor();
    }
    // The stroke counts offered follow the data.
    radicalStrokeList_->setTexts(RadicalStrokeChoices());
    strokeCountBox_->clear();
    strokeCountBox_->addItems(TotalStrokeChoices());
    strokeCountBox_->setEditText(QStringLiteral("1"));
    panel_->show();
    if (characterInputBox_->isVisible())
        characterInputBox_->setFocus();
}

void CharacterScreen::setMode(int mode) {
    characterPrompt_->setVisible(mode == kDirectInput);
    characterInputBox_->setVisible(mode == kDirectInput);
    for (QWidget* w : std::initializer_list<QWidget*>{initialList_, syllableList_, syllableCharacterList_})
        w->setVisible(mode == kPinyin);
    for (QWidget* w : std::initializer_list<QWidget*>{radicalStrokeList_, radicalList_, remainingStrokeList_,
                                                      radicalCharacterList_})
        w->setVisible(mode == kRadical);
    for (QWidget* w : std::initializer_list<QWidget*>{strokeCharacterList_, strokeCountPrompt_,
                                                      strokeCountBox_, strokeOrderPrompt_, strokeOrderBox_})
        w->setVisible(mode == kStrokes);
    if (mode == kDirectInput) {
        characterInputBox_->clear();
        characterInputBox_->setFocus();
    } else if (mode == kStrokes) {
        searchByStrokes();
    }
}

void CharacterScreen::showCharacter(const QString& text) {
    enlargedCharacterBox_->setText(text);
    recordBox_->setPlainText(FormatCharacterRecord(text));
}

void CharacterScreen::onInitialChosen() {
    const QString initial = initialList_->selectedText().trimmed();
    syllableList_->setTexts(SortedByPinyin(ListSyllablesForInitial(initial)));
    syllableCharacterList_->clear();
}

void CharacterScreen::onSyllableChosen() {
    const QString syllable = syllableList_->selectedText().trimmed();
    syllableCharacterList_->setTexts(SortedAsText(ListCharactersForSyllable(syllable)));
}

void CharacterScreen::onPinyinTyped(const QString& key) {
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

void CharacterScreen::onPinyinErased() {
    typedPinyin_.chop(1);
    sinceTyping_.start();
    if (!typedPinyin_.isEmpty())
        pickTypedSyllable();
}

void CharacterScreen::pickTypedSyllable() {
    const std::optional<SyllableChoice> choice = ChooseTypedSyllable(typedPinyin_);
    if (!choice)
        return;
    if (initialList_->selectedText() != choice->initial) {
        initialList_->selectText(choice->initial);
        onInitialChosen();
    }
    if (!choice->syllable.isEmpty() && syllableList_->selectedText() != choice->syllable) {
        syllableList_->selectText(choice->syllable);
        onSyllableChosen();
    }
}

void CharacterScreen::onCharacterTyped() {
    const QString typed = characterInputBox_->text();
    if (typed.isEmpty())
        return;   // also the change that emptying the box raises
    if (typed != QStringLiteral(" ")) {
        if (IsTwoByteGbk(FirstCharacter(typed)))
            showCharacter(typed);
        else
            message(kDirectInputMessage);
    }
    characterInputBox_->clear();
}

void CharacterScreen::onStrokeOrderEdited() {
    const QString order = strokeOrderBox_->text();
    if (order.isEmpty() || QStringLiteral("12345").contains(order.back())) {
        searchByStrokes();
        return;
    }
    message(kStrokeOrderMessage);
    strokeOrderBox_->clear();   // searches again with no prefix
}

void CharacterScreen::searchByStrokes() {
    strokeCharacterList_->setTexts(
        ListCharactersByStrokes(strokeCountBox_->currentText(), strokeOrderBox_->text()));
}

void CharacterScreen::onPointerOverCharacter() {
    if (enlargedCharacterBox_->text().isEmpty() || !wubiKeyCards_[0]->isHidden())
        return;
    const QString code = WubiCodeInRecordText(recordBox_->toPlainText());
    if (!code.isEmpty())
        ShowWubiRoots(code);
}

void CharacterScreen::ShowWubiRoots(const QString& code) {
    const std::optional<QString> keys = WubiKeysToShow(code);
    if (!keys)
        return;
    for (int k = 0; k < 4; ++k) {
        if (k < keys->size())
            wubiKeyCards_[k]->setLetter(keys->at(k));
        wubiKeyCards_[k]->setVisible(k < keys->size());
    }
}

void CharacterScreen::hideKeyCards() {
    for (KeyCardPicture* card : wubiKeyCards_)
        card->hide();
}

bool CharacterScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == enlargedCharacterBox_)
            onPointerOverCharacter();
        else if (watched == panel_ || watched == recordBox_->viewport())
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
