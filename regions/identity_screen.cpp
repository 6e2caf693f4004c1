// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_screen.h"

#include "regions/id_generator.h"
#include "regions/identity_number.h"
#include "regions/identity_texts.h"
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
    checkNumberBox_ = MakeInputBox(frame, QStringLiteral("Text7"), QRect(3150, 330, 3750, 450));
    checkLengthNote_ = MakeLabel(frame, QStringLiteral("Label4"), QString(), QRect(7050, 420, 2300, 300));
    verdictLabel_ = MakeLabel(frame, QStringLiteral("Label6"), QString(), QRect(180, 900, 3000, 330));
    verdictLabel_->setFont(HeiTi(12));
    SetTextColour(verdictLabel_, kRed);
    sexLabel_ = MakeLabel(frame, QStringLiteral("Label9"), QString(), QRect(3300, 900, 1500, 330));
    birthDateLabel_ = MakeLabel(frame, QStringLiteral("Label8"), QString(), QRect(4950, 900, 4400, 330));
    addressLabel_ = MakeLabel(frame, QStringLiteral("Label7"), QString(), QRect(180, 1320, 9150, 330));
    connect(checkNumberBox_, &QLineEdit::textChanged, this, &IdentityScreen::onCheckNumberEdited);
}

void IdentityScreen::buildUpgradeFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame3"), QStringLiteral("身份证老15位号升为18位号"),
                                 QRect(120, 1890, 9480, 1230));
    MakeLabel(frame, QStringLiteral("Label10"), QStringLiteral("输入要升位的15位身份证号码："),
              QRect(180, 420, 2970, 300));
    oldNumberBox_ = MakeInputBox(frame, QStringLiteral("Text2"), QRect(3150, 330, 3750, 450));
    upgradeLengthNote_ = MakeLabel(frame, QStringLiteral("Label11"), QString(), QRect(7050, 420, 2300, 300));
    upgradedNumber_ = MakeResultLine(frame, QStringLiteral("Text4"), QRect(180, 840, 9150, 330));
    connect(oldNumberBox_, &QLineEdit::textChanged, this, &IdentityScreen::onOldNumberEdited);
}

void IdentityScreen::buildLookupFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("身份证归属地查询"),
                                 QRect(120, 3180, 9480, 2250));
    MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("直接输入地名查询："), QRect(180, 390, 1950, 300));
    placeNameBox_ = MakeInputBox(frame, QStringLiteral("Text3"), QRect(2130, 300, 2550, 420));
    placeNameBox_->setFont(HeiTi(12));
    MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("选择省名查询："), QRect(4950, 390, 1600, 300));
    provinceList_ = MakeChoiceList(frame, QStringLiteral("Combo1"), ProvinceList(), QRect(6550, 330, 1650, 360));
    provinceList_->setCurrentIndex(-1);
    regionList_ = MakeResultList(frame, QStringLiteral("List11"), QRect(180, 810, 9150, 1320));
    connect(placeNameBox_, &QLineEdit::textChanged, this, &IdentityScreen::onPlaceNameEdited);
    connect(provinceList_, &QComboBox::textActivated, this, &IdentityScreen::onProvinceChosen);
}

void IdentityScreen::buildGeneratorFrame() {
    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("身份证算号"),
                                 QRect(120, 5490, 9480, 2640));
    MakeLabel(frame, QStringLiteral("Label12"), QStringLiteral("输入归属地代码"), QRect(180, 390, 1500, 300));
    regionCodeBox_ = MakeInputBox(frame, QStringLiteral("Text1"), QRect(1770, 300, 1200, 420));
    regionCodeBox_->setFont(HeiTi(12));
    regionCodeBox_->setText(QStringLiteral("420821"));
    regionCodeBox_->setToolTip(QStringLiteral("归属地代码(6位)可以在上面身份证归属地查询功能中查出"));
    sexChoice_ = MakeChoiceList(frame, QStringLiteral("Combo5"), {QStringLiteral("男"), QStringLiteral("女")},
                                QRect(3090, 330, 750, 360));
    countChoice_ = MakeChoiceList(frame, QStringLiteral("Combo6"),
                                  {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
                                   QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500")},
                                  QRect(0, 0, 900, 360));
    MakeGapLabel(frame, QStringLiteral("Label14"), QStringLiteral("生成         个号码"), QPoint(3990, 330),
                 {countChoice_});

    MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("请选择出生日期"), QRect(180, 870, 1500, 300));
    yearChoice_ = MakeChoiceList(frame, QStringLiteral("Combo2"), NumberItems(1900, CurrentYear(), 4),
                                 QRect(0, 0, 1000, 360));
    yearChoice_->setCurrentIndex(yearChoice_->findText(QStringLiteral("1975")));
    monthChoice_ = MakeChoiceList(frame, QStringLiteral("Combo3"), NumberItems(1, 12, 2), QRect(0, 0, 750, 360));
    dayChoice_ = MakeChoiceList(frame, QStringLiteral("Combo4"), NumberItems(1, 31, 2), QRect(0, 0, 750, 360));
    // The year list stands before the label's first word, the others in its gaps.
    yearChoice_->move(Px(1770), Px(810));
    MakeGapLabel(frame, QStringLiteral("Label13"), QStringLiteral("年        月         日"), QPoint(2820, 810),
                 {monthChoice_, dayChoice_});

    auto* generateButton = new QPushButton(QStringLiteral("开始算号"), frame);
    generateButton->setObjectName(QStringLiteral("Command1"));
    generateButton->setGeometry(TwipsRect(7500, 330, 1650, 780));
    generateButton->setFont(HeiTi(12));
    generateButton->setToolTip(QStringLiteral("点击此按钮开始算号"));
    connect(generateButton, &QPushButton::clicked, this, &IdentityScreen::onGenerateClicked);

    generatedNumbers_ = new QTextEdit(frame);
    generatedNumbers_->setObjectName(QStringLiteral("Text5"));
    generatedNumbers_->setGeometry(TwipsRect(180, 1290, 9150, 1260));
    generatedNumbers_->setFont(HeiTi(12));
    generatedNumbers_->setAcceptRichText(false);
    generatedNumbers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTextColour(generatedNumbers_);
}

void IdentityScreen::activate() {
    checkNumberBox_->clear();
    checkNumberBox_->setFocus();
    regions_ = LoadRegionTable();
}

void IdentityScreen::onCheckNumberEdited(const QString& text) {
    const IdCheck check = CheckIdNumber(text);
    const IdCheckTexts shown = ShownIdCheck(check);
    checkLengthNote_->setText(shown.lengthNote);
    verdictLabel_->setText(shown.verdict);
    birthDateLabel_->setText(shown.birthDate);
    sexLabel_->setText(shown.sex);
    addressLabel_->setText(check.valid() ? IdAddressLine(regions_, text) : QString());
}

void IdentityScreen::onOldNumberEdited(const QString& text) {
    const IdUpgradeTexts shown = ShownIdUpgrade(UpgradeIdNumber(text));
    upgradeLengthNote_->setText(shown.lengthNote);
    upgradedNumber_->setText(shown.result);
}

void IdentityScreen::onPlaceNameEdited(const QString& text) {
    if (!IsBlankInput(text))
        ShowRows(regionList_, FindRegionsByText(regions_, text));
}

void IdentityScreen::onProvinceChosen(const QString& item) {
    if (!IsBlankInput(item))
        ShowRows(regionList_, FindRegionsByProvince(regions_, item));
}

void IdentityScreen::onGenerateClicked() {
    generatedNumbers_->clear();
    bool isNumber = false;
    const int count = countChoice_->currentText().trimmed().toInt(&isNumber);
    const IdBatch batch =
        GenerateIdNumbers(regionCodeBox_->text(), yearChoice_->currentText(), monthChoice_->currentText(),
                          dayChoice_->currentText(), sexChoice_->currentText(), isNumber ? count : 0);
    if (batch.refusal != IdBatchRefusal::None) {
        QMessageBox box(QMessageBox::Information, QString(), IdBatchRefusalText(batch.refusal), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("IdRefusal"));
        box.exec();
        return;
    }
    generatedNumbers_->setPlainText(ShownIdBatch(batch));
    QTextCursor all(generatedNumbers_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

SubScreen* CreateIdentityScreen(QWidget* owner) { return new IdentityScreen(owner); }

}  // namespace velundo
