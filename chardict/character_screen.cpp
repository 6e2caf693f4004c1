// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 汉字字典: not built yet; its menu entry does nothing.
SubScreen* CreateCharacterScreen(QWidget*) { return nullptr; }

}  // namespace velundo
