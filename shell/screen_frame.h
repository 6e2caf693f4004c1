// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velundo {

// Why the open sub-screen is going away. "关闭" while a sub-screen is open,
// "返回" once its return control was used; empty before the first screen.
// A sub-screen closed while the reason is still "关闭" ends the program.
inline const QString kCloseReasonClose = QStringLiteral("关闭");
inline const QString kCloseReasonReturn = QStringLiteral("返回");

QString& CloseReason();

}  // namespace velundo
