// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_help.h"

#include <QStringList>

namespace velundo {

QString CharacterHelpText() {
    // Lines that open with ideographic spaces are indented paragraphs.
    static const char16_t* const lines[] = {
        u"",
        u"              汉字字典和输入法编码字典",
        u"",
        u"",
        u"　　一 收录了GBK字符集（计算机汉字内码规范）的二",
        u"万多字，如本字典找不到该字，您也不用费心找了，说",
        u"明您的计算机无法处理该字。",
        u"",
        u"　　二 可以显示该字的：拼音、声母、部首、部首笔画、",
        u" 笔画、总笔画数、笔顺、简要解释。",
        u"",
        u"    三 可显示该字的输入法编码：五笔型86版、五笔型",
        u"98版、全拼输入法、双拼输入法、四角号码输入法、电",
        u"报码输入法、郑码输入法、太空码输入法、导码输入法、",
        u"太极码输入法、部首输入法、区位码输入法,12种常用汉",
        u"字输入法该字的编码.",
        u"",
        u"　　四 提供了丰富的汉字检索方法",
        u"",
        u"　　　　① 直接输入:用任何一种输入法输入要查询的汉",
        u"字， 或复制粘贴要查询的汉字。",
        u"",
        u"　　　　② 拼音检字:先选择该字的声母，然后选择该字",
        u"的拼 音，最后选择该字。也可以在列表上直接键入拼音，",
        u"如jia3（或jia再按3）选出声母j和音节jiǎ，ü写作v。",
        u"",
        u"　　　　③ 部首检字:先选择该字的部首笔画数，然后选",
        u"择该字，再选择该字除部首以外的笔画数，最后选择该字。",
        u"",
        u"　　　　④ 笔数（笔顺）检字:先选择该字的总笔画数，",
        u"或按 笔画顺序输入前几笔的笔顺数字代号：横为1，竖为",
        u"2， 撇为3，捺为4，折为5，其余笔画并入这五种笔画变通",
        u"处理。",
        u""
    };
    QStringList text;
    for (const char16_t* line : lines)
        text << QString::fromUtf16(line);
    return text.join(QStringLiteral("\r\n"));
}

}  // namespace velundo
