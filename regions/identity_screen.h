// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/region_table.h"
#include "shell/sub_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QTextEdit;

namespace velundo {

// 身份证: checks an 18-character identity number, upgrades an old 15-digit
// one, looks up region codes by place name or province, and generates
// batches of numbers.
class IdentityScreen : public SubScreen {
    Q_OBJECT
public:
    explicit IdentityScreen(QWidget* owner);

protected:
    void activate() override;

private:
    void buildCheckFrame();
    void buildUpgradeFrame();
    void buildLookupFrame();
    void buildGeneratorFrame();

    void onCheckNumberEdited(const QString& text);
    void onOldNumberEdited(const QString& text);
    void onPlaceNameEdited(const QString& text);
    void onProvinceChosen(const QString& item);
    void onGenerateClicked();

    RegionTable regions_;

    // Checking a number.
    QLineEdit* checkNumberBox_;
    QLabel* checkLengthNote_;
    QLabel* verdictLabel_;
    QLabel* sexLabel_;
    QLabel* birthDateLabel_;
    QLabel* addressLabel_;
    // Upgrading an old number.
    QLineEdit* oldNumberBox_;
    QLabel* upgradeLengthNote_;
    QLineEdit* upgradedNumber_;
    // Looking up region codes.
    QLineEdit* placeNameBox_;
    QComboBox* provinceList_;
    QListView* regionList_;
    // Generating numbers.
    QLineEdit* regionCodeBox_;
    QComboBox* sexChoice_;
    QComboBox* countChoice_;
    QComboBox* yearChoice_;
    QComboBox* monthChoice_;
    QComboBox* dayChoice_;
    QTextEdit* generatedNumbers_;
};

}  // namespace velundo
