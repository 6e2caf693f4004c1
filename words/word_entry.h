// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace velundo {

// The entry shown for one line of the word list: four empty lines, then the
// word and each meaning on a line of its own, indented by a TAB, with two
// empty lines between them. Lines are separated by CR LF.
//   "absent" TAB "a.不在场的" -> CR LF x4, TAB "absent", CR LF x3, TAB "a.不在场的"
QString FormatWordEntry(QStringView line);

class WordList;

// The entry shown for line `line` of `list`: FormatWordEntry of the line;
// for an inflected form, "protected → protect" first and then the entry of
// each base word.
QString WordEntryText(const WordList& list, int line);

}  // namespace velundo
