// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/gbk.h"

#include <gtest/gtest.h>

using namespace velundo;

TEST(Gbk, TwoByteCodes) {
    EXPECT_EQ(GbkCode(U'啊'), 0xB0A1);
    EXPECT_EQ(GbkCode(U'贾'), 0xBCD6);
    EXPECT_EQ(GbkCode(U'齄'), 0xF7FE);   // last of GB 2312
    EXPECT_EQ(GbkCode(U'丂'), 0x8140);   // first of the GBK extension
    EXPECT_EQ(GbkCode(U'龥'), 0xFD9B);
    EXPECT_EQ(GbkCode(U'，'), 0xA3AC);
}

TEST(Gbk, NotTwoByte) {
    for (char32_t c : {U'\0', U'a', U'~', U'\x7f', U'€', U'\U00020000', U'😀', char32_t(0xD800),
                       char32_t(0xE000), U'龦'})
        EXPECT_FALSE(IsTwoByteGbk(c)) << unsigned(c);
}

TEST(Gbk, FirstCharacterJoinsSurrogates) {
    EXPECT_EQ(FirstCharacter(QString()), 0u);
    EXPECT_EQ(FirstCharacter(QStringLiteral("贾宝玉")), U'贾');
    EXPECT_EQ(FirstCharacter(QString::fromUcs4(U"😀a")), U'😀');
    EXPECT_EQ(FirstCharacter(QString(QChar(0xD800))), char32_t(0xD800));
}
