// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace velundo {

// Packs numbered texts (1..65535 -> text) into the blob that StringStore reads.
// Only blocks holding at least one text are written. A number out of range or
// a text longer than 65535 UTF-16 code units is refused: the result is empty
// and `error` names the number.
QByteArray PackStringStore(const std::map<int, QString>& texts, QString* error = nullptr);

}  // namespace velundo
