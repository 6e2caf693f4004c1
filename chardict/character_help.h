// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velundo {

// What the character dictionary's record box says before the first
// character is shown: what the dictionary holds and how to find a character.
QString CharacterHelpText();

}  // namespace velundo
