// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"
#include "tools/digit_key_filter.h"
#include "tools/income_tax.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velundo {

namespace {

// The rows are a caption, a run of figure spaces (each as wide as a digit)
// that the box lies over, and the unit. The font is the screens' own, so no
// other font file is read for this screen.
QFont AmountFont() { return SongTi(14); }
constexpr QChar kFigureSpace(0x2007);

// The laws in the order the choice offers them, the law in force first.
constexpr TaxLaw kLaws[] = {TaxLaw::Since2019, TaxLaw::From2011, TaxLaw::From2006};

QString LawName(TaxLaw law) {
    switch (law) {
    case TaxLaw::Since2019: return QStringLiteral("2019年起（现行）");
    case TaxLaw::From2011: return QStringLiteral("2011–2018");
    case TaxLaw::From2006: return QStringLiteral("2006–2011");
    }
    return {};
}

// What the result box shows under the law in force before anything is computed.
QString Help2019() {
    return QStringLiteral(
        "按2019年起施行的个人所得税法，工资薪金按累计预扣法逐月预扣：\n"
        "每月减除费用5000元，再减除专项扣除（个人缴纳的社保和住房公积金）"
        "和专项附加扣除，累计应纳税所得额按年度税率表（3%–45%）计税，"
        "减去此前各月已预扣的税额。\n\n"
        "专项附加扣除每月标准（2023年起）：\n"
        "子女教育 每个子女2000元\n"
        "3岁以下婴幼儿照护 每个婴幼儿2000元\n"
        "继续教育 学历教育400元（职业资格取证当年3600元）\n"
        "住房贷款利息 1000元\n"
        "住房租金 1500元、1100元或800元（按城市）\n"
        "赡养老人 独生子女3000元，非独生子女分摊、每人不超过1500元\n"
        "大病医疗 在年度汇算时据实扣除\n\n"
        "全年一次性奖金可单独计税（执行至2027年底）：奖金除以12后按月度税率表确定税率。");
}

// 计算个税: the monthly income and what the chosen law takes off it in, the
// tax out.
class IncomeTaxScreen : public SubScreen {
public:
    explicit IncomeTaxScreen(QWidget* owner);

protected:
    void activate() override { income_->setFocus(); }

private:
    // A caption with a run of spaces and a box lying over the spaces.
    QLineEdit* addAmountRow(QWidget* frame, const QString& name, const QString& before, int spaces,
                            const QString& labelName, int top);
    TaxLaw law() const { return kLaws[lawChoice_->currentIndex()]; }
    void showLaw();
    void compute();
    void compute2019();
    // The amount in `box`, or nothing after saying why it cannot be used.
    std::optional<double> amount(QLineEdit* box, const QString& name, bool mayBeEmpty);
    // Says why there is nothing to compute and puts the focus on `box`.
    void refuse(QLineEdit* box, const QString& text);

    QComboBox* lawChoice_ = nullptr;
    QLineEdit* income_ = nullptr;
    QLineEdit* threshold_ = nullptr;      // the 2006 law
    QLineEdit* insurance_ = nullptr;      // the 2011 and 2019 laws
    QLineEdit* deductions_ = nullptr;     // the 2019 law
    QLineEdit* bonus_ = nullptr;          // the 2019 law
    QPlainTextEdit* results_ = nullptr;   // the 2019 law
    std::vector<QWidget*> rows2006_, rows2011_, rows2019_;
};

IncomeTaxScreen::IncomeTaxScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("计算个税"));

    auto* frame = new QGroupBox(QStringLiteral("个人所得税计算器"), this);
    frame->setGeometry(TwipsRect(360, 240, 11385, 6480));
    frame->setFont(SongTi(14));
    SetTextColour(frame);

    auto* lawCaption = new QLabel(QStringLiteral("适用税法："), frame);
    lawCaption->setObjectName(QStringLiteral("Label3"));
    lawCaption->setFont(AmountFont());
    SetTextColour(lawCaption);
    lawCaption->adjustSize();
    lawCaption->move(Px(360), Px(480));
    lawChoice_ = new QComboBox(frame);
    lawChoice_->setObjectName(QStringLiteral("Combo1"));
    for (TaxLaw law : kLaws)
        lawChoice_->addItem(LawName(law));
    lawChoice_->setGeometry(lawCaption->geometry().right() + Px(120), Px(420), Px(3000), Px(420));
    connect(lawChoice_, &QComboBox::currentIndexChanged, this, &IncomeTaxScreen::showLaw);

    income_ = addAmountRow(frame, QStringLiteral("Text1"), QStringLiteral("请输入您的月收入："), 11,
                           QStringLiteral("Label1"), 1200);
    threshold_ = addAmountRow(frame, QStringLiteral("Text2"), QStringLiteral("当地个人所得税起征额："), 7,
                              QStringLiteral("Label2"), 1920);
    threshold_->setText(QStringLiteral("1600"));
    insurance_ = addAmountRow(frame, QStringLiteral("Text3"), QStringLiteral("每月社保和公积金："), 9,
                              QStringLiteral("Label4"), 1920);
    deductions_ = addAmountRow(frame, QStringLiteral("Text4"), QStringLiteral("每月专项附加扣除："), 9,
                               QStringLiteral("Label5"), 2640);
    bonus_ = addAmountRow(frame, QStringLiteral("Text5"), QStringLiteral("全年一次性奖金："), 11,
                          QStringLiteral("Label6"), 3360);
    rows2006_ = {threshold_, frame->findChild<QLabel*>(QStringLiteral("Label2"))};
    rows2011_ = {insurance_, frame->findChild<QLabel*>(QStringLiteral("Label4"))};
    rows2019_ = {deductions_, frame->findChild<QLabel*>(QStringLiteral("Label5")), bonus_,
                 frame->findChild<QLabel*>(QStringLiteral("Label6"))};

    auto* again = new QPushButton(QStringLiteral("重新输入"), frame);
    again->setObjectName(QStringLiteral("Command2"));
    again->setGeometry(TwipsRect(600, 4320, 1800, 600));
    again->setAutoDefault(false);
    connect(again, &QPushButton::clicked, income_, &QLineEdit::clear);

    auto* compute = new QPushButton(QStringLiteral("计算"), frame);
    compute->setObjectName(QStringLiteral("Command1"));
    compute->setGeometry(TwipsRect(3000, 4320, 1800, 600));
    compute->setAutoDefault(false);
    connect(compute, &QPushButton::clicked, this, &IncomeTaxScreen::compute);

    results_ = new QPlainTextEdit(frame);
    results_->setObjectName(QStringLiteral("Text6"));
    results_->setReadOnly(true);
    results_->setFont(SongTi(10.5));
    SetTextColour(results_);
    results_->setGeometry(TwipsRect(6240, 1080, 4920, 5220));
    results_->setTabStopDistance(Px(900));
    results_->setPlainText(Help2019());
    rows2019_.push_back(results_);

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 6840, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
    showLaw();
}

QLineEdit* IncomeTaxScreen::addAmountRow(QWidget* frame, const QString& name, const QString& before,
                                         int spaces, const QString& labelName, int top) {
    auto* label = new QLabel(before + QString(spaces, kFigureSpace) + QStringLiteral("元"), frame);
    label->setObjectName(labelName);
    label->setFont(AmountFont());
    SetTextColour(label);
    label->adjustSize();
    label->move(Px(360), Px(top));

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
    const int width = metrics.horizontalAdvance(QString(spaces, kFigureSpace));
    box->setGeometry(left, label->y() + (label->height() - box->sizeHint().height()) / 2, width,
                     box->sizeHint().height());
    return box;
}

// Shows the boxes the chosen law asks for.
void IncomeTaxScreen::showLaw() {
    const TaxLaw chosen = law();
    for (QWidget* widget : rows2006_)
        widget->setVisible(chosen == TaxLaw::From2006);
    for (QWidget* widget : rows2011_)
        widget->setVisible(chosen != TaxLaw::From2006);
    for (QWidget* widget : rows2019_)
        widget->setVisible(chosen == TaxLaw::Since2019);
}

std::optional<double> IncomeTaxScreen::amount(QLineEdit* box, const QString& name, bool mayBeEmpty) {
    if (box->text().isEmpty()) {
        if (mayBeEmpty)
            return 0.0;
        refuse(box, QStringLiteral("请输入%1。").arg(name));
        return std::nullopt;
    }
    const std::optional<double> value = ParseWholeAmount(box->text());
    if (!value)
        refuse(box, QStringLiteral("%1不是可以计算的整数，请重新输入。").arg(name));
    return value;
}

void IncomeTaxScreen::compute() {
    const std::optional<double> income = amount(income_, QStringLiteral("月收入"), false);
    if (!income)
        return;
    double tax = 0;
    if (law() == TaxLaw::Since2019) {
        return compute2019();
    } else if (law() == TaxLaw::From2011) {
        const std::optional<double> insurance = amount(insurance_, QStringLiteral("社保和公积金"), true);
        if (!insurance)
            return;
        tax = IncomeTax2011(*income, *insurance);
    } else {
        const std::optional<double> threshold = amount(threshold_, QStringLiteral("当地个人所得税起征额"), false);
        if (!threshold)
            return;
        tax = IncomeTax(*income, *threshold);
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("依法纳税是每个公民应尽的义务！"), TaxMessage(tax),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("TaxResult"));
    box.exec();
}

void IncomeTaxScreen::compute2019() {
    const std::optional<double> wage = ParseWholeAmount(income_->text());
    const std::optional<double> insurance = amount(insurance_, QStringLiteral("社保和公积金"), true);
    if (!insurance)
        return;
    const std::optional<double> deductions = amount(deductions_, QStringLiteral("专项附加扣除"), true);
    if (!deductions)
        return;
    const std::optional<double> bonus = amount(bonus_, QStringLiteral("全年一次性奖金"), true);
    if (!bonus)
        return;
    const YearOfWages year = Withholding2019(*wage, *insurance, *deductions, *bonus);
    results_->setPlainText(QStringLiteral("按现行税法累计预扣（元）：\n")
                           + WithholdingLines(year, *bonus > 0).join(u'\n'));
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
