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

    void checkNumber(const QString& text);       // Text7 change
    void upgradeNumber(const QString& text);     // Text2 change
    void findByText(const QString& text);        // Text3 change
    void findByProvince(const QString& item);    // Combo1 click
    void generate();                             // Command1 click

    RegionTable regions_;

    QLineEdit* text7_;     // number to check
    QLabel* label4_;       // length note
    QLabel* label6_;       // verdict
    QLabel* label9_;       // sex
    QLabel* label8_;       // birth date
    QLabel* label7_;       // address
    QLineEdit* text2_;     // number to upgrade
    QLabel* label11_;      // length note
    QLineEdit* text4_;     // upgrade result
    QLineEdit* text3_;     // place name search
    QComboBox* combo1_;    // province list
    QListView* list11_;  // lookup results
    QLineEdit* text1_;     // region code to generate for
    QComboBox* combo5_;    // sex
    QComboBox* combo6_;    // count
    QComboBox* combo2_;    // year
    QComboBox* combo3_;    // month
    QComboBox* combo4_;    // day
    QTextEdit* text5_;        // generated numbers
};

}  // namespace velundo
