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
    void onInitialChosen();
    void onSyllableChosen();
    void onPinyinTyped(const QString& key);
    void onPinyinErased();
    void pickTypedSyllable();   // after typing in the pinyin lists
    void onCharacterTyped();
    void onStrokeOrderEdited();
    void searchByStrokes();
    void onPointerOverCharacter();
    void hideKeyCards();
    void message(const QString& text);

    QGroupBox* panel_;   // holds every control below
    std::array<QRadioButton*, 4> modeButtons_;   // one for each Mode
    QLineEdit* enlargedCharacterBox_;
    QPushButton* backButton_;
    QPlainTextEdit* recordBox_;
    // Typing the character
    QLabel* characterPrompt_;
    QLineEdit* characterInputBox_;
    // By pinyin: initial, then syllable, then character
    ClickList* initialList_;
    ClickList* syllableList_;
    ClickList* syllableCharacterList_;
    // By radical: the radical's strokes, the radical, the strokes left, then character
    ClickList* radicalStrokeList_;
    ClickList* radicalList_;
    ClickList* remainingStrokeList_;
    ClickList* radicalCharacterList_;
    // By strokes: the count, the first strokes in order, then character
    QLabel* strokeCountPrompt_;
    QComboBox* strokeCountBox_;
    QLabel* strokeOrderPrompt_;
    QLineEdit* strokeOrderBox_;
    ClickList* strokeCharacterList_;
    std::array<KeyCardPicture*, 4> wubiKeyCards_;   // one a letter of the code
    QString typedPinyin_;          // typed in the pinyin lists so far
    QElapsedTimer sinceTyping_;    // since the last key typed there
};

}  // namespace velundo
