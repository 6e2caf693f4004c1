// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/readings.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velundo;

TEST(Readings, TitlesAreBoundToTheirTextsInListOrder) {
    const QStringList& titles = ReadingTitles();
    ASSERT_EQ(titles.size(), catalogue::kReadingsLast - catalogue::kReadingsFirst + 1);
    EXPECT_EQ(titles.front(), QStringLiteral("《三字经》"));
    EXPECT_EQ(ReadingNumber(QStringLiteral("《三字经》")), 450);
    EXPECT_EQ(ReadingNumber(QStringLiteral("《唐诗三百首》律诗")), 459);
    EXPECT_EQ(ReadingNumber(QStringLiteral("《唐诗三百首》绝句")), 460);
    EXPECT_EQ(ReadingNumber(QStringLiteral("《宋诗一百首》")), 461);
    for (const QString& other : {QStringLiteral("《论语》"), QStringLiteral("三字经"), QString(),
                                 QStringLiteral("《三字经》 ")})
        EXPECT_EQ(ReadingNumber(other), 0) << other.toStdString();
}

// Each reading: present, an indented title line first, CR LF line breaks,
// Chinese text only (no stray Latin letters or digits), simplified characters.
TEST(Readings, EveryReadingIsPlainSimplifiedText) {
    // Common characters that exist only in traditional script.
    const QString traditionalOnly = QStringLiteral(
        "學國會說們這為來時個對過還後見長問開門東車馬書無與從體經發當裡樣點現實動頭應種愛聽幾將萬歲"
        "歷語話讀寫黃龍鳥魚雲風飛葉華陽陰張陳劉韓趙鄭孫吳楊師親義禮樂貴賢遠邊歸鄉戰爭難願識處");
    for (const QString& title : ReadingTitles()) {
        const int number = ReadingNumber(title);
        ASSERT_TRUE(HasResourceText(number)) << number;
        const QString text = LoadResourceText(number);
        EXPECT_GT(text.size(), 20) << number;
        EXPECT_TRUE(text.front() == u'\t' || text.front() == u' ' || text.front() == u'　') << number;
        EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n"))) << number;
        static const QRegularExpression latin(QStringLiteral("[0-9A-Za-z]"));
        EXPECT_FALSE(text.contains(latin)) << number;
        for (QChar c : traditionalOnly)
            EXPECT_FALSE(text.contains(c)) << number << " holds " << QString(c).toStdString();
    }
}
