// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 邮政编码: not built yet; its menu entry does nothing.
SubScreen* CreatePostalScreen(QWidget*) { return nullptr; }

}  // namespace velundo
