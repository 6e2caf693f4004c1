// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The Wubi 86 key cards: for each key a to y, its zone-position code and the
// roots (字根) it carries, and the card drawn as SVG so that it stays crisp at
// any size.
namespace velundo {

struct WubiKey {
    char letter;         // 'a' … 'y'
    int zonePosition;    // 11 … 55: zone, then position in the zone
    QStringList roots;   // the key's name root first
};

// The key of `letter` (lower case a to y), or none.
std::optional<WubiKey> FindWubiKey(QChar letter);

// The card of `key`: a white 80 × 80 card, the roots in black, the
// zone-position code and the upper-case letter in red along the bottom.
QString WubiKeyCardSvg(const WubiKey& key);

// The first Wubi 86 code that a record text shows ("smu" from
// "五笔型86：smu,smuy<TAB>…"), or an empty text when it shows none.
QString WubiCodeInRecordText(QStringView recordText);

// The keys whose cards show `code`: its letters when it is 1 to 4 letters a
// to y, else none ("无" and anything else change nothing).
std::optional<QString> WubiKeysToShow(QStringView code);

}  // namespace velundo
