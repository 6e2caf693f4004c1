// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_screen.h"

#include "regions/id_generator.h"
#include "regions/identity_number.h"
#include "regions/province_list.h"
#include "regions/screen_parts.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace velundo {

namespace {

const QColor kRed(255, 0, 0);

QStringList NumberItems(int first, int last, int digits) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items.append(QStringLiteral("%1").arg(n, digits, 10, QChar(u'0')));
    return items;
}

// A borderless read-only line for a result the user may want to copy.
QLineEdit* MakeResultLine(QWidget* parent, const QString& name, QRect twips) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    line->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    line->setFrame(false);
    line->setReadOnly(true);
    line->setFont(HeiTi(12));
    SetBoxBackground(line, kScreenBackground);
    SetTextColour(line, kRed);
    return line;
}

}  // namespace

IdentityScreen::IdentityScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("身份证"));
    setWindowTitle(QStringLiteral("身份证归属地查询验证和算号"));
    buildCheckFrame();
    buildUpgradeFrame();
    buildLookupFrame();
    buildGeneratorFrame();

    MakeHelpText(this, QStringLiteral("    身份证号码真伪验证、升位、归属地查询、根据条件批量算号"),
                 QRect(9720, 150, 2250, 3000));
    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

void IdentityScreen::buildCheckFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("身份证号码真伪验证："),
                                 QRect(120, 60, 9480, 1770));
    MakeLabel(frame, QStringLiteral("Label5"), QStringLiteral("输入要验证的18位身份证号码："),
              QRect(180, 420, 2970, 300));
    text7_ = MakeInputBox(frame, QStringLiteral("Text7"), QRect(3150, 330, 3750, 450));
    label4_ = MakeLabel(frame, QStringLiteral("Label4"), QString(), QRect(7050, 420, 2300, 300));
    label6_ = MakeLabel(frame, QStringLiteral("Label6"), QString(), QRect(180, 900, 3000, 330));
    label6_->setFont(HeiTi(12));
    SetTextColour(label6_, kRed);
    label9_ = MakeLabel(frame, QStringLiteral("Label9"), QString(), QRect(3300, 900, 1500, 330));
    label8_ = MakeLabel(frame, QStringLiteral("Label8"), QString(), QRect(4950, 900, 4400, 330));
    label7_ = MakeLabel(frame, QStringLiteral("Label7"), QString(), QRect(180, 1320, 9150, 330));
    connect(text7_, &QLineEdit::textChanged, this, &IdentityScreen::checkNumber);
}

void IdentityScreen::buildUpgradeFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame3"), QStringLiteral("身份证老15位号升为18位号"),
                                 QRect(120, 1890, 9480, 1230));
    MakeLabel(frame, QStringLiteral("Label10"), QStringLiteral("输入要升位的15位身份证号码："),
              QRect(180, 420, 2970, 300));
    text2_ = MakeInputBox(frame, QStringLiteral("Text2"), QRect(3150, 330, 3750, 450));
    label11_ = MakeLabel(frame, QStringLiteral("Label11"), QString(), QRect(7050, 420, 2300, 300));
    text4_ = MakeResultLine(frame, QStringLiteral("Text4"), QRect(180, 840, 9150, 330));
    connect(text2_, &QLineEdit::textChanged, this, &IdentityScreen::upgradeNumber);
}

void IdentityScreen::buildLookupFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("身份证归属地查询"),
                                 QRect(120, 3180, 9480, 2250));
    MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("直接输入地名查询："), QRect(180, 390, 1950, 300));
    text3_ = MakeInputBox(frame, QStringLiteral("Text3"), QRect(2130, 300, 2550, 420));
    text3_->setFont(HeiTi(12));
    MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("选择省名查询："), QRect(4950, 390, 1600, 300));
    combo1_ = MakeChoiceList(frame, QStringLiteral("Combo1"), ProvinceList(), QRect(6550, 330, 1650, 360));
    combo1_->setCurrentIndex(-1);
    list11_ = MakeResultList(frame, QStringLiteral("List11"), QRect(180, 810, 9150, 1320));
    connect(text3_, &QLineEdit::textChanged, this, &IdentityScreen::findByText);
    connect(combo1_, &QComboBox::textActivated, this, &IdentityScreen::findByProvince);
}

void IdentityScreen::buildGeneratorFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("身份证算号"),
                                 QRect(120, 5490, 9480, 2640));
    MakeLabel(frame, QStringLiteral("Label12"), QStringLiteral("输入归属地代码"), QRect(180, 390, 1500, 300));
    text1_ = MakeInputBox(frame, QStringLiteral("Text1"), QRect(1770, 300, 1200, 420));
    text1_->setFont(HeiTi(12));
    text1_->setText(QStringLiteral("420821"));
    text1_->setToolTip(QStringLiteral("归属地代码(6位)可以在上面身份证归属地查询功能中查出"));
    combo5_ = MakeChoiceList(frame, QStringLiteral("Combo5"), {QStringLiteral("男"), QStringLiteral("女")},
                             QRect(3090, 330, 750, 360));
    combo6_ = MakeChoiceList(frame, QStringLiteral("Combo6"),
                             {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                              QStringLiteral("400"), QStringLiteral("500")},
                             QRect(0, 0, 900, 360));
    MakeGapLabel(frame, QStringLiteral("Label14"), QStringLiteral("生成         个号码"), QPoint(3990, 330), {combo6_});

    MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("请选择出生日期"), QRect(180, 870, 1500, 300));
    combo2_ = MakeChoiceList(frame, QStringLiteral("Combo2"), NumberItems(1900, CurrentYear(), 4),
                             QRect(0, 0, 1000, 360));
    combo2_->setCurrentIndex(combo2_->findText(QStringLiteral("1975")));
    combo3_ = MakeChoiceList(frame, QStringLiteral("Combo3"), NumberItems(1, 12, 2), QRect(0, 0, 750, 360));
    combo4_ = MakeChoiceList(frame, QStringLiteral("Combo4"), NumberItems(1, 31, 2), QRect(0, 0, 750, 360));
    // The year list stands before the label's first word, the others in its gaps.
    combo2_->move(Px(1770), Px(810));
    MakeGapLabel(frame, QStringLiteral("Label13"), QStringLiteral("年        月         日"), QPoint(2820, 810),
                 {combo3_, combo4_});

    auto* command1 = new QPushButton(QStringLiteral("开始算号"), frame);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(TwipsRect(7500, 330, 1650, 780));
    command1->setFont(HeiTi(12));
    command1->setToolTip(QStringLiteral("点击此按钮开始算号"));
    connect(command1, &QPushButton::clicked, this, &IdentityScreen::generate);

    text5_ = new QTextEdit(frame);
    text5_->setObjectName(QStringLiteral("Text5"));
    text5_->setGeometry(TwipsRect(180, 1290, 9150, 1260));
    text5_->setFont(HeiTi(12));
    text5_->setAcceptRichText(false);
    text5_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTextColour(text5_);
}

void IdentityScreen::activate() {
    text7_->clear();
    text7_->setFocus();
    regions_ = LoadRegionTable();
}

void IdentityScreen::checkNumber(const QString& text) {
    for (QLabel* label : {label4_, label6_, label7_, label8_, label9_})
        label->clear();
    const IdCheck check = CheckIdNumber(text);
    label4_->setText(check.lengthNote);
    label6_->setText(check.verdict);
    label8_->setText(check.birthDate);
    label9_->setText(check.sex);
    if (check.valid())
        label7_->setText(IdAddressLine(regions_, text));
}

void IdentityScreen::upgradeNumber(const QString& text) {
    const IdUpgrade upgrade = UpgradeIdNumber(text);
    label11_->setText(upgrade.lengthNote);
    text4_->setText(upgrade.result);
}

void IdentityScreen::findByText(const QString& text) {
    if (!IsBlankInput(text))
        ShowRows(list11_, FindRegionsByText(regions_, text));
}

void IdentityScreen::findByProvince(const QString& item) {
    if (!IsBlankInput(item))
        ShowRows(list11_, FindRegionsByProvince(regions_, item));
}

void IdentityScreen::generate() {
    text5_->clear();
    bool isNumber = false;
    const int count = combo6_->currentText().trimmed().toInt(&isNumber);
    const IdBatch batch = GenerateIdNumbers(text1_->text(), combo2_->currentText(), combo3_->currentText(),
                                            combo4_->currentText(), combo5_->currentText(), isNumber ? count : 0);
    if (!batch.refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QString(), batch.refusal, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("IdRefusal"));
        box.exec();
        return;
    }
    text5_->setPlainText(ToLineFeeds(batch.output));
    QTextCursor all(text5_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

SubScreen* CreateIdentityScreen(QWidget* owner) { return new IdentityScreen(owner); }

}  // namespace velundo
