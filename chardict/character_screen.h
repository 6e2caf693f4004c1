// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"

#include <QElapsedTimer>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velundo {

class ClickList;
class KeyCardPicture;

// 汉字字典: finds a character in one of four ways (typing it, by pinyin, by
// radical, by strokes), shows it enlarged with its record text, and shows the
// Wubi key cards of its code while the pointer rests on the enlarged
// character.
class CharacterScreen : public SubScreen {
    Q_OBJECT
public:
    explicit CharacterScreen(QWidget* owner);

    // Shows the key cards of a Wubi 86 code, one card a letter; "无" and any
    // code that is not 1 to 4 letters a to y change nothing.
    void ShowWubiRoots(const QString& code);

protected:
    void activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Mode { kDirectInput, kPinyin, kRadical, kStrokes };

    void buildControls();
    void setMode(int mode);
    void showCharacter(const QString& text);
    void initialChosen();               // List1 Click
    void syllableChosen();              // List2 Click
    void pinyinTyped(const QString& key);
    void pinyinErased();
    void pickTypedSyllable();           // after typing in the pinyin lists
    void directInput();          // Text1 Change
    void strokeOrderInput();     // Text3 Change
    void strokeSearch();         // Combo1 Click
    void pointAtCharacter();     // Text4 MouseMove
    void hideKeyCards();
    void message(const QString& text);

    QGroupBox* frame1_;
    std::array<QRadioButton*, 4> option1_;
    QLineEdit* text4_;
    QPushButton* command2_;
    QPlainTextEdit* text2_;
    QLabel* label1_;
    QLineEdit* text1_;
    ClickList* list1_;
    ClickList* list2_;
    ClickList* list3_;
    ClickList* list4_;
    ClickList* list5_;
    ClickList* list6_;
    ClickList* list7_;
    QLabel* label2_;
    QComboBox* combo1_;
    QLabel* label3_;
    QLineEdit* text3_;
    ClickList* list8_;
    std::array<KeyCardPicture*, 4> zg_;
    QString typedPinyin_;          // typed in the pinyin lists so far
    QElapsedTimer sinceTyping_;    // since the last key typed there
};

}  // namespace velundo
