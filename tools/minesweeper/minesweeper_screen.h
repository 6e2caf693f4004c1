// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"
#include "tools/minesweeper/game_access.h"
#include "tools/minesweeper/sweep_board.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velundo {

// 扫雷助手: reads the board of a running Minesweeper game and flags its mines,
// marks its safe cells or plays it. The sweep runs inside the sweep button's
// click; the screen stays responsive through the waits before automatic
// clicks, and Esc or leaving the screen stops it.
class MinesweeperScreen : public SubScreen, private minesweeper::SweepView {
    Q_OBJECT
public:
    MinesweeperScreen(QWidget* owner, std::unique_ptr<minesweeper::GameAccess> game);
    ~MinesweeperScreen() override;

protected:
    void activate() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSweepClicked();
    minesweeper::SweepMode chosenMode() const;

    // SweepView
    void setCaption(const std::string& text) override;
    void setWidthText(const std::string& text) override;
    void setHeightText(const std::string& text) override;
    void setDifficultyText(const std::string& text) override;
    void setEstimateText(const std::string& text) override;
    void showMessage(const std::string& text, const std::string& title,
                     minesweeper::MessageIcon icon) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    void wait(int milliseconds) override;
    void processEvents() override;
    bool stopRequested() override;

    std::unique_ptr<minesweeper::GameAccess> game_;
    QRadioButton* windows2000Option_;
    QRadioButton* windowsXpOption_;
    QRadioButton* markSafeOption_;
    QRadioButton* markMinesOption_;
    QRadioButton* autoSweepOption_;
    QCheckBox* delayCheck_;
    QLineEdit* delayBox_;
    QLabel* estimateLabel_;
    QLabel* widthLabel_;
    QLabel* heightLabel_;
    QLabel* difficultyLabel_;
    QPushButton* sweepButton_;
    bool sweeping_ = false;
    bool stopRequested_ = false;
};

}  // namespace velundo
