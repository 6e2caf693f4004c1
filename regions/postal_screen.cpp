// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/postal_screen.h"

#include "texts/text_rules.h"
#include "regions/province_list.h"
#include "regions/screen_parts.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>

namespace velundo {

PostalScreen::PostalScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("邮政编码"));
    const QString caption = QStringLiteral("邮政编码和电话号码区号查询");
    setWindowTitle(caption);

    QGroupBox* frame = MakeFrame(this, QStringLiteral("Frame1"), caption, QRect(120, 60, 9480, 8010));
    MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("直接输入县名查询："), QRect(180, 480, 1950, 300));
    countyBox_ = MakeInputBox(frame, QStringLiteral("Text3"), QRect(2130, 390, 2400, 450));
    MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("选择省名查询："), QRect(4950, 480, 1600, 300));
    provinceList_ = MakeChoiceList(frame, QStringLiteral("Combo1"), ProvinceList(), QRect(6550, 420, 1650, 390));
    provinceList_->setCurrentIndex(-1);
    MakeLabel(frame, QStringLiteral("Label5"), QStringLiteral("输入电话区号查询："), QRect(180, 1140, 1950, 300));
    areaCodeBox_ = MakeInputBox(frame, QStringLiteral("Text7"), QRect(2130, 1050, 2400, 450));
    MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("输入邮政编码查询："), QRect(4950, 1140, 1950, 300));
    postalCodeBox_ = MakeInputBox(frame, QStringLiteral("Text1"), QRect(6900, 1050, 2400, 450));
    recordList_ = MakeResultList(frame, QStringLiteral("List11"), QRect(180, 1710, 9150, 6150));

    MakeHelpText(this,
                 QStringLiteral("    各地邮政编码和电话号码区号查询，输入知道的条件（部分或全部）即可查询各地的邮政编码和电话号码区号。"),
                 QRect(9720, 150, 2250, 3600));
    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 7080, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);

    connect(countyBox_, &QLineEdit::textChanged, this, [this] { searchFromBox(countyBox_, FindPostalByField); });
    connect(areaCodeBox_, &QLineEdit::textChanged, this, [this] { searchFromBox(areaCodeBox_, FindPostalByAreaCode); });
    connect(postalCodeBox_, &QLineEdit::textChanged, this,
            [this] { searchFromBox(postalCodeBox_, FindPostalByField); });
    connect(provinceList_, &QComboBox::textActivated, this, &PostalScreen::onProvinceChosen);
}

void PostalScreen::activate() {
    countyBox_->clear();
    countyBox_->setFocus();
    postal_ = LoadPostalTable();
}

void PostalScreen::searchFromBox(QLineEdit* box, Finder find) {
    const QString text = box->text();
    if (IsBlankInput(text)) {
        box->clear();
        return;
    }
    ShowRows(recordList_, find(postal_, text));
}

void PostalScreen::onProvinceChosen(const QString& item) {
    if (!IsBlankInput(item))
        ShowRows(recordList_, FindPostalByField(postal_, item));
}

SubScreen* CreatePostalScreen(QWidget* owner) { return new PostalScreen(owner); }

}  // namespace velundo
