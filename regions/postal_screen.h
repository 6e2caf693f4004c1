// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/postal_table.h"
#include "shell/sub_screen.h"

class QComboBox;
class QLineEdit;
class QListView;

namespace velundo {

// 邮政编码: finds the postal code and telephone area code of counties by
// county name, province, area code or postal code.
class PostalScreen : public SubScreen {
    Q_OBJECT
public:
    explicit PostalScreen(QWidget* owner);

protected:
    void activate() override;

private:
    using Finder = QStringList (*)(const PostalTable&, QStringView);

    // A search from an input box; a single space is wiped and finds nothing.
    void searchFromBox(QLineEdit* box, Finder find);
    void onProvinceChosen(const QString& item);

    PostalTable postal_;

    QLineEdit* countyBox_;
    QComboBox* provinceList_;
    QLineEdit* areaCodeBox_;
    QLineEdit* postalCodeBox_;
    QListView* recordList_;   // the records found
};

}  // namespace velundo
