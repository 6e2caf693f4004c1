// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 计算个税: not built yet; its menu entry does nothing.
SubScreen* CreateIncomeTaxScreen(QWidget*) { return nullptr; }

}  // namespace velundo
