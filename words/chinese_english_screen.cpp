// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"
#include "words/word_dictionary_screen.h"

namespace velundo {

namespace {

const QString kHelp = QStringLiteral(
    "\r\n"
    "\r\n"
    "\r\n"
    "                 汉英词典\r\n"
    "\r\n"
    "\r\n"
    "\u3000\u3000用键盘输入要查询的汉字（全部或开头），然后点下面\r\n"
    "提示的单词，即可显示结果。\r\n");

}  // namespace

// 汉英词典: English words found by a Chinese text in their meanings.
SubScreen* CreateChineseEnglishScreen(QWidget* owner) {
    return new WordDictionaryScreen(owner, {QStringLiteral("汉英词典"), QStringLiteral("请输入要查询的汉字"),
                                            kHelp, FindChineseWords});
}

}  // namespace velundo
