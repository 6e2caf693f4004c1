// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace velundo {

// The record of the element whose symbol (the record's last field) is
// `symbol`, exactly or ignoring case; nothing for any other text.
std::optional<QString> FindElement(const QString& symbol, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

// The eight fields of an element record that the screen shows.
struct ElementFields {
    QString englishName;         // Text1
    QString chineseName;         // Text2
    QString atomicNumber;        // Text3
    QString atomicMass;          // Text4
    QString shells;              // Text5, electrons per shell, e.g. "2,8,18,7"
    QString outerConfiguration;  // Text6
    QString meltingPoint;        // Text7
    QString boilingPoint;        // Text8
};

// Cuts a record at its first four commas, the first "/" after them, and the
// three commas after the "/". Missing separators leave the fields after them
// empty.
ElementFields SplitElementRecord(const QString& record);

enum class ElementState { Solid, Gas, Liquid, Artificial };

// One element cell of the periodic table screen.
struct ElementCell {
    int index;          // YS index, 1–118
    int atomicNumber;
    QString symbol;     // the caption
    ElementState state;
    int row;            // 1–7 the periods; 8 the lanthanides Ce–Lu, 9 the actinides Th–Lr
    int column;         // 1–18
};

// The element cells in YS order: 1–57 elements 1–57, 58–75 elements 72–89,
// 76–90 elements 104–118, 91–104 elements 58–71, 105–118 elements 90–103.
std::vector<ElementCell> ElementCells();

}  // namespace velundo
