// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 文件分割: not built yet; its menu entry does nothing.
SubScreen* CreateFileSplitScreen(QWidget*) { return nullptr; }

}  // namespace velundo
