// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/store_packer.h"
#include "texts/string_store.h"

#include <gtest/gtest.h>

using namespace velundo;

namespace {

QString TextOfLength(int length, char16_t seed) {
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = QChar(char16_t(seed + i % 500));
    return text;
}

QByteArray Pack(const std::map<int, QString>& texts) {
    QString error;
    QByteArray blob = PackStringStore(texts, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return blob;
}

}  // namespace

// Numbers on and around block boundaries, empty neighbours, CJK and
// private-use characters all come back unchanged.
TEST(StringStore, RoundTripAcrossBlockBoundaries) {
    std::map<int, QString> texts;
    for (int number : {1, 15, 16, 17, 31, 32, 47, 101, 240, 65535})
        texts[number] = QStringLiteral("第%1号\r\n贾\tjiǎ\r\n").arg(number) + QChar(0xE000 + number % 100);
    texts[300] = QString();   // empty texts are simply absent
    const QByteArray blob = Pack(texts);
    const StringStore store(blob);
    ASSERT_TRUE(store.isValid());
    for (const auto& [number, text] : texts) {
        EXPECT_EQ(store.text(number), text) << number;
        EXPECT_EQ(store.contains(number), !text.isEmpty()) << number;
    }
    for (int number : {0, 2, 14, 18, 30, 33, 299, 65534})
        EXPECT_TRUE(store.text(number).isEmpty()) << number;
    EXPECT_EQ(store.numbersIn(10, 40), (std::vector<int>{15, 16, 17, 31, 32}));
}

TEST(StringStore, KeepsTheLongestTextAndRefusesLonger) {
    const QString longest = TextOfLength(65535, u'一');
    const StringStore store(Pack({{120, longest}, {121, QStringLiteral("x")}}));
    EXPECT_EQ(store.text(120), longest);
    EXPECT_EQ(store.text(121), QStringLiteral("x"));

    QString error;
    EXPECT_TRUE(PackStringStore({{7, QStringLiteral("ok")}, {120, TextOfLength(65536, u'a')}}, &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("120"))) << error.toStdString();

    EXPECT_TRUE(PackStringStore({{65536, QStringLiteral("x")}}, &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("65536")));
}

TEST(StringStore, BlocksFollowTheEntryFormat) {
    // Block 1 holds numbers 0..15: sixteen 16-bit counts, the text's units
    // after its count, padded to four bytes.
    const QByteArray blob = Pack({{1, QStringLiteral("AB")}});
    ASSERT_EQ(blob.size(), 12 + 12 + 36);
    const char* block = blob.constData() + 24;
    EXPECT_EQ(QByteArray(block, 2), QByteArray("\0\0", 2));              // number 0
    EXPECT_EQ(QByteArray(block + 2, 6), QByteArray("\2\0A\0B\0", 6));   // number 1
    EXPECT_EQ(QByteArray(block + 8, 28), QByteArray(28, '\0'));          // 2..15 empty, padding
}

// A damaged blob gives an invalid or partial store, never a crash.
TEST(StringStore, DamagedBlobsAreRefused) {
    const QByteArray good = Pack({{5, QStringLiteral("hello")}, {40, QStringLiteral("world")}});
    EXPECT_FALSE(StringStore(QByteArray()).isValid());
    EXPECT_FALSE(StringStore(QByteArray("VLTX")).isValid());
    EXPECT_FALSE(StringStore(QByteArray(good).replace(0, 4, "XXXX")).isValid());
    for (int cut = 0; cut < good.size(); ++cut) {
        const QByteArray truncated = good.left(cut);
        const StringStore store(truncated);
        (void)store.text(5);
        (void)store.text(40);
    }
    QByteArray lying = good;
    lying[24] = char(0xff);   // first count of block 1 runs past the block
    lying[25] = char(0x7f);
    const StringStore store(lying);
    EXPECT_TRUE(store.text(5).isEmpty());
}

TEST(StringStore, LoadResourceTextUsesTheInstalledStore) {
    ScopedResourceStore fixture({{403, QStringLiteral("\r\n\t标题\r\n")}});
    EXPECT_EQ(LoadResourceText(403), QStringLiteral("\r\n\t标题\r\n"));
    EXPECT_TRUE(HasResourceText(403));
    EXPECT_FALSE(HasResourceText(404));
}
