// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"
#include "words/word_dictionary_screen.h"

namespace velundo {

namespace {

const QString kHelp = QStringLiteral(
    "  \r\n"
    "\r\n"
    "\r\n"
    "                英汉词典\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\u3000\u3000用键盘输入要查询的单词（全部或开头），然后\r\n"
    "点下面提示的单词，即可显示结果。\r\n");

}  // namespace

// 英汉词典: English words found by their beginning.
SubScreen* CreateEnglishChineseScreen(QWidget* owner) {
    return new WordDictionaryScreen(owner, {QStringLiteral("英汉词典"), QStringLiteral("请输入要查询的单词"),
                                            kHelp, FindEnglishWords});
}

}  // namespace velundo
