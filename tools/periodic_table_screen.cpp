// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 元素周期: not built yet; its menu entry does nothing.
SubScreen* CreatePeriodicTableScreen(QWidget*) { return nullptr; }

}  // namespace velundo
