// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>

// A small word list over three texts. Only the last text ends with CR LF; the
// others end with their last line, so a reader that joins texts without a line
// break glues "consul" to "consult" and "formation" to "formula".
//   line 0 a        3 absent (2nd)   6 consult     9 formation   12 zoo (ends in TAB)
//   line 1 a.m      4 Africa         7 form       10 formula
//   line 2 absent   5 consul         8 format     11 Mars
inline std::map<int, QString> WordFixture() {
    return {
        {301, QStringLiteral("a\tart.一(个)；每一(个)\r\n"
                             "a.m\t(缩)上午，午前\r\n"
                             "absent\ta.不在场的；缺乏的\r\n"
                             "absent\ta.不在意的\r\n"
                             "Africa\tn.非洲\r\n"
                             "consul\tn.领事")},
        {302, QStringLiteral("consult\tv.请教，商量\r\n"
                             "form\tn.形式；表格\r\n"
                             "format\tn.格式\r\n"
                             "formation\tn.形成")},
        {303, QStringLiteral("formula\tn.公式，方程式\r\n"
                             "Mars\tn.火星；战争\r\n"
                             "zoo\tn.动物园\t\r\n")},
    };
}
