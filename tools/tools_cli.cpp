// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"

namespace velundo::cli {

void RegisterToolCommands(Registry&) {}

}  // namespace velundo::cli
