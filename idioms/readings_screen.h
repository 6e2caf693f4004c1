// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"

class QComboBox;
class QPlainTextEdit;

namespace velundo {

// 传统国学: one classical reading at a time, chosen from the list below it.
class ReadingsScreen : public SubScreen {
    Q_OBJECT
public:
    explicit ReadingsScreen(QWidget* owner);

protected:
    void activate() override;

private:
    void onTitleChosen(const QString& title);
    void showReading(int number);

    QPlainTextEdit* readingBox_;
    QComboBox* titleBox_;
};

}  // namespace velundo
