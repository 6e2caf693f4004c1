// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 汉英词典: not built yet; its menu entry does nothing.
SubScreen* CreateChineseEnglishScreen(QWidget*) { return nullptr; }

}  // namespace velundo
