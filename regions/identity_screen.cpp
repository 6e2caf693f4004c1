// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

// 身份证: not built yet; its menu entry does nothing.
SubScreen* CreateIdentityScreen(QWidget*) { return nullptr; }

}  // namespace velundo
