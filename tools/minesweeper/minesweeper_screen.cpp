// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/minesweeper/minesweeper_screen.h"

#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/twips.h"
#include "tools/minesweeper/sweep_board.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

namespace velundo {

using namespace minesweeper;

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

template <typename Control>
Control* Named(Control* control, const char* name, const QRect& place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    control->setFont(SongTi(12));
    SetTextColour(control);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    return Named(new QLabel(text, parent), name, place);
}

QRadioButton* MakeOption(QWidget* frame, const char* name, const QString& text,
                         const QRect& place) {
    return Named(new QRadioButton(text, frame), name, place);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption,
                     const QRect& place) {
    return Named(new QGroupBox(caption, parent), name, place);
}

// Only the digits 0 to 9 may be typed into the delay box.
bool IsDelayText(const QString& text) {
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

}  // namespace

MinesweeperScreen::MinesweeperScreen(QWidget* owner, std::unique_ptr<GameAccess> game)
    : SubScreen(owner), game_(std::move(game)) {
    setObjectName(QStringLiteral("扫雷助手"));
    setWindowTitle(QStringLiteral("扫雷助手"));

    auto* hint = Named(new QPlainTextEdit(this), "Text1", TwipsRect(600, 480, 6000, 1080));
    hint->setPlainText(QStringLiteral("    请点击自动扫雷按钮\n开始自动扫雷\n"));
    hint->setFont(HeiTi(15));
    hint->setFrameStyle(QFrame::NoFrame);
    hint->setReadOnly(true);
    hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBoxBackground(hint, kScreenBackground);
    SetTextColour(hint);

    QGroupBox* versions =
        MakeFrame(this, "Frame1", QStringLiteral("扫雷版本："), TwipsRect(600, 1800, 5400, 1200));
    windows2000Option_ = MakeOption(versions, "Opt2000", QStringLiteral("Windows 2000"),
                                    TwipsRect(360, 480, 2280, 480));
    windowsXpOption_ = MakeOption(versions, "OptXP", QStringLiteral("Windows XP"),
                                  TwipsRect(2880, 480, 2280, 480));

    QGroupBox* modes =
        MakeFrame(this, "Frame2", QStringLiteral("扫描选项："), TwipsRect(600, 3240, 5400, 1200));
    markSafeOption_ = MakeOption(modes, "OptNotMine", QStringLiteral("标记非雷区"),
                                 TwipsRect(360, 480, 1680, 480));
    markMinesOption_ =
        MakeOption(modes, "OptMine", QStringLiteral("标记雷区"), TwipsRect(2040, 480, 1560, 480));
    autoSweepOption_ =
        MakeOption(modes, "OptAuto", QStringLiteral("自动扫雷"), TwipsRect(3600, 480, 1560, 480));

    delayCheck_ = Named(new QCheckBox(QStringLiteral("自动扫雷延时"), this), "chkSleep",
                        TwipsRect(600, 4680, 2160, 420));
    delayBox_ = Named(new QLineEdit(QStringLiteral("50"), this), "txtSleep",
                      TwipsRect(2880, 4680, 1080, 420));
    delayBox_->setAlignment(Qt::AlignCenter);
    delayBox_->setInputMethodHints(Qt::ImhDigitsOnly);
    delayBox_->installEventFilter(this);
    MakeLabel(this, "Label1", QStringLiteral("毫秒"), TwipsRect(4080, 4710, 720, 360));
    estimateLabel_ = MakeLabel(this, "lblInfo", QStringLiteral("大概 20 秒可以完成扫雷任务。"),
                               TwipsRect(600, 5400, 6000, 420));

    widthLabel_ = MakeLabel(this, "Label2", QString(), TwipsRect(7200, 1920, 3600, 420));
    heightLabel_ = MakeLabel(this, "Label3", QString(), TwipsRect(7200, 2520, 3600, 420));
    difficultyLabel_ = MakeLabel(this, "Label4", QString(), TwipsRect(7200, 3120, 3600, 420));

    sweepButton_ = Named(new QPushButton(QStringLiteral("自动扫雷"), this), "Command1",
                         TwipsRect(7200, 4560, 2400, 720));
    SetTextColour(sweepButton_, Qt::black);
    connect(sweepButton_, &QPushButton::clicked, this, &MinesweeperScreen::onSweepClicked);
    // Choosing to play checks the delay box: without it no safe cell is opened.
    connect(autoSweepOption_, &QRadioButton::clicked, delayCheck_, [this] { delayCheck_->setChecked(true); });

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

MinesweeperScreen::~MinesweeperScreen() = default;

void MinesweeperScreen::activate() {
    const GameVersion version = StartUpGameVersion(*game_, *this);
    (version == GameVersion::WindowsXP ? windowsXpOption_ : windows2000Option_)->setChecked(true);
    autoSweepOption_->click();
    sweepButton_->setFocus();
}

SweepMode MinesweeperScreen::chosenMode() const {
    if (markSafeOption_->isChecked())
        return SweepMode::MarkSafe;
    if (markMinesOption_->isChecked())
        return SweepMode::MarkMines;
    return SweepMode::Auto;
}

void MinesweeperScreen::onSweepClicked() {
    if (sweeping_)
        return;
    sweeping_ = true;
    stopRequested_ = false;
    // During a sweep Esc stops the sweep instead of leaving the screen.
    setEscapeReturns(false);
    sweepButton_->setEnabled(false);
    const auto done = qScopeGuard([this] {
        sweeping_ = false;
        setEscapeReturns(true);
        sweepButton_->setEnabled(true);
    });
    const SweepRequest request{
        windows2000Option_->isChecked() ? GameVersion::Windows2000 : GameVersion::WindowsXP, chosenMode(),
        delayBox_->text().toStdString(), delayCheck_->isChecked()};
    SweepBoard(*game_, *this, request);
}

void MinesweeperScreen::keyPressEvent(QKeyEvent* event) {
    if (sweeping_ && event->key() == Qt::Key_Escape) {
        stopRequested_ = true;
        event->accept();
        return;
    }
    SubScreen::keyPressEvent(event);
}

bool MinesweeperScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == delayBox_) {
        // The delay box keeps typed digits and Backspace and drops every other
        // typed character; editing and clipboard keys work as usual.
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (!typed.isEmpty() && typed.at(0).isPrint() && !IsDelayText(typed))
                return true;
        } else if (event->type() == QEvent::InputMethod) {
            if (!IsDelayText(static_cast<QInputMethodEvent*>(event)->commitString()))
                return true;
        }
    }
    return SubScreen::eventFilter(watched, event);
}

void MinesweeperScreen::setCaption(const std::string& text) { setWindowTitle(Text(text)); }
void MinesweeperScreen::setWidthText(const std::string& text) { widthLabel_->setText(Text(text)); }
void MinesweeperScreen::setHeightText(const std::string& text) { heightLabel_->setText(Text(text)); }
void MinesweeperScreen::setDifficultyText(const std::string& text) { difficultyLabel_->setText(Text(text)); }
void MinesweeperScreen::setEstimateText(const std::string& text) { estimateLabel_->setText(Text(text)); }

void MinesweeperScreen::showMessage(const std::string& text, const std::string& title,
                                    MessageIcon icon) {
    QMessageBox box(
        icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
        Text(title), Text(text), QMessageBox::Ok, this);
    box.exec();
}

bool MinesweeperScreen::askYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, Text(title), Text(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void MinesweeperScreen::wait(int milliseconds) {
    if (milliseconds <= 0 || stopRequested())
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // A long wait ends early when the user stops the sweep.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &loop, [&] {
        if (game_->escapePressed())
            stopRequested_ = true;
        if (stopRequested())
            loop.quit();
    });
    watch.start(50);
    loop.exec();
}

void MinesweeperScreen::processEvents() { QCoreApplication::processEvents(); }

bool MinesweeperScreen::stopRequested() { return stopRequested_ || !isVisible(); }

SubScreen* CreateMinesweeperScreen(QWidget* owner) {
    return new MinesweeperScreen(owner, MakeSystemGameAccess());
}

}  // namespace velundo
