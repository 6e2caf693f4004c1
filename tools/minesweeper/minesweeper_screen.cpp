// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 扫雷助手: not built yet; its menu entry does nothing.
SubScreen* CreateMinesweeperScreen(QWidget*) { return nullptr; }

}  // namespace velundo
