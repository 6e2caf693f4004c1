// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screen_frame.h"

namespace velundo {

QString& CloseReason() {
    static QString reason;
    return reason;
}

}  // namespace velundo
