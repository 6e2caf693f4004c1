// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "idioms/idiom_search.h"
#include "shell/sub_screen.h"

#include <memory>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velundo {

// 成语词典: lists the idioms that begin with the typed text as the typing goes
// on; choosing one shows its entry.
class IdiomScreen : public SubScreen {
    Q_OBJECT
public:
    explicit IdiomScreen(QWidget* owner);
    ~IdiomScreen() override;

protected:
    void activate() override;

private:
    void onSearchEdited(const QString& text);
    void onIdiomChosen();

    std::unique_ptr<IdiomIndex> index_;   // read when the screen opens
    QLineEdit* searchBox_;
    QListWidget* idiomList_;
    QPlainTextEdit* entryBox_;
    QPushButton* backButton_;
};

}  // namespace velundo
