// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"
#include "tools/digit_key_filter.h"
#include "tools/income_tax.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace velundo {

namespace {

// The rows are laid out in a font with half-width Latin characters and
// full-width Chinese ones, so the run of spaces that a box lies over is as
// wide as that many digits.
QFont AmountFont() {
    QFont font = SongTi(14);
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("宋体")});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// 计算个税: the monthly income and the local threshold in, the tax out in a
// message box.
class IncomeTaxScreen : public SubScreen {
public:
    explicit IncomeTaxScreen(QWidget* owner);

protected:
    void activate() override { income_->setFocus(); }

private:
    // A caption with a run of spaces and a box lying over the spaces.
    QLineEdit* addAmountRow(QWidget* frame, const QString& name, const QString& before, int spaces,
                            const QString& labelName, int top);
    void compute();
    // Says why there is nothing to compute and puts the focus on `box`.
    void refuse(QLineEdit* box, const QString& text);

    QLineEdit* income_ = nullptr;      // Text1
    QLineEdit* threshold_ = nullptr;   // Text2
};

IncomeTaxScreen::IncomeTaxScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("计算个税"));

    auto* frame = new QGroupBox(QStringLiteral("个人所得税计算器"), this);
    frame->setGeometry(TwipsRect(2160, 1440, 7800, 4200));
    frame->setFont(SongTi(14));
    SetTextColour(frame);

    income_ = addAmountRow(frame, QStringLiteral("Text1"), QStringLiteral("请输入您的月收入："), 15,
                           QStringLiteral("Label1"), 900);
    threshold_ = addAmountRow(frame, QStringLiteral("Text2"), QStringLiteral("当地个人所得税起征额："), 11,
                              QStringLiteral("Label2"), 1800);
    threshold_->setText(QStringLiteral("1600"));

    auto* again = new QPushButton(QStringLiteral("重新输入"), frame);
    again->setObjectName(QStringLiteral("Command2"));
    again->setGeometry(TwipsRect(1500, 3000, 1800, 600));
    again->setAutoDefault(false);
    connect(again, &QPushButton::clicked, income_, &QLineEdit::clear);

    auto* compute = new QPushButton(QStringLiteral("计算"), frame);
    compute->setObjectName(QStringLiteral("Command1"));
    compute->setGeometry(TwipsRect(4500, 3000, 1800, 600));
    compute->setAutoDefault(false);
    connect(compute, &QPushButton::clicked, this, &IncomeTaxScreen::compute);

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 6840, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

QLineEdit* IncomeTaxScreen::addAmountRow(QWidget* frame, const QString& name, const QString& before,
                                         int spaces, const QString& labelName, int top) {
    auto* label = new QLabel(before + QString(spaces, u' ') + QStringLiteral("元"), frame);
    label->setObjectName(labelName);
    label->setFont(AmountFont());
    SetTextColour(label);
    label->adjustSize();
    label->move(Px(600), Px(top));

    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setFont(AmountFont());
    SetTextColour(box);
    box->setAlignment(Qt::AlignRight);
    // Digits only: no input method, and a key filter for the keyboard.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new DigitKeyFilter(box));
    const QFontMetrics metrics(label->font());
    const int left = label->x() + metrics.horizontalAdvance(before);
    const int width = metrics.horizontalAdvance(QString(spaces, u' '));
    box->setGeometry(left, label->y() + (label->height() - box->sizeHint().height()) / 2, width,
                     box->sizeHint().height());
    return box;
}

void IncomeTaxScreen::compute() {
    const std::optional<double> income = ParseWholeAmount(income_->text());
    const std::optional<double> threshold = ParseWholeAmount(threshold_->text());
    if (income_->text().isEmpty())
        return refuse(income_, QStringLiteral("请输入您的月收入。"));
    if (!income)
        return refuse(income_, QStringLiteral("月收入不是可以计算的整数，请重新输入。"));
    if (threshold_->text().isEmpty())
        return refuse(threshold_, QStringLiteral("请输入当地个人所得税起征额。"));
    if (!threshold)
        return refuse(threshold_, QStringLiteral("起征额不是可以计算的整数，请重新输入。"));

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("依法纳税是每个公民应尽的义务！"),
                    TaxMessage(IncomeTax(*income, *threshold)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("TaxResult"));
    box.exec();
}

void IncomeTaxScreen::refuse(QLineEdit* box, const QString& text) {
    QMessageBox message(QMessageBox::Information, QStringLiteral("Velundo"), text, QMessageBox::Ok, this);
    message.setObjectName(QStringLiteral("TaxRefusal"));
    message.exec();
    box->setFocus();
}

}  // namespace

SubScreen* CreateIncomeTaxScreen(QWidget* owner) { return new IncomeTaxScreen(owner); }

}  // namespace velundo
