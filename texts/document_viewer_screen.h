// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/sub_screen.h"
#include "texts/viewer_request.h"

class QPlainTextEdit;

namespace velundo {

// 显示: shows one whole document of the text store, the one it was made for,
// from its first line. The user may type into it; nothing typed is kept.
class DocumentViewerScreen : public SubScreen {
    Q_OBJECT
public:
    DocumentViewerScreen(QWidget* owner, ViewerRequest document);

protected:
    void activate() override;

private:
    const ViewerRequest document_;
    QPlainTextEdit* text_;   // 显示文本
};

}  // namespace velundo
