// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"

class QPlainTextEdit;

namespace velundo {

// 显示: shows one whole document of the text store, the one the main window
// asked for through CurrentViewerRequest(), from its first line. The user may
// type into it; nothing typed is kept.
class DocumentViewerScreen : public SubScreen {
    Q_OBJECT
public:
    explicit DocumentViewerScreen(QWidget* owner);

protected:
    void activate() override;

private:
    QPlainTextEdit* text_;   // 显示文本
};

}  // namespace velundo
