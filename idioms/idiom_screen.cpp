// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 成语词典: not built yet; its menu entry does nothing.
SubScreen* CreateIdiomScreen(QWidget*) { return nullptr; }

}  // namespace velundo
