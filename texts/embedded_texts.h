// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velundo {

// Makes the texts built into the executable the program's store.
void InstallEmbeddedTexts();

}  // namespace velundo
