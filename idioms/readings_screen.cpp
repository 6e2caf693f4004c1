// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 传统国学: not built yet; its menu entry does nothing.
SubScreen* CreateReadingsScreen(QWidget*) { return nullptr; }

}  // namespace velundo
