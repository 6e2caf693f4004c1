// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 英汉词典: not built yet; its menu entry does nothing.
SubScreen* CreateEnglishChineseScreen(QWidget*) { return nullptr; }

}  // namespace velundo
