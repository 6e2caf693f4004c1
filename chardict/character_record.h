// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace velundo {

// What the record text says when the first character has no record.
inline const QString kCharacterNotFound = QStringLiteral("未找到该字");

// The record text of the first character of `input`, from the program's
// character table: readings, radical, strokes spelled out as stroke names,
// the explanation one item a line, and the codes of twelve input methods.
// Lines end with CR LF. Empty input gives an empty text, a character without
// a record "未找到该字".
QString FormatCharacterRecord(QStringView input);

// The explanation the record text lays out for `character`: with a Chinese
// explanation (per reading "reading●①sense●②sense…", readings separated by
// TAB), the head of the record's explanation field (the character and its
// traditional form), then each reading with its Chinese senses, then one line
// "英文：" with the field's English senses; without one, the field itself.
QString CombinedExplanation(QStringView character, QStringView explanation, QStringView chinese);

// The names of the strokes written in `strokeOrder` ("1" 横 … "5" 折); other
// characters name nothing.
QString StrokeNames(QStringView strokeOrder);

// The two-byte GBK code of `c` as four upper-case hex digits ("B0A1" for 啊),
// or "无" for a character that GBK does not write in two bytes.
QString GbkCodeText(char32_t c);

}  // namespace velundo
