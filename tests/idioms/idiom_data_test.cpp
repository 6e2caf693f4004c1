// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the generated idiom data as the program carries it.
#include "idioms/idiom_search.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velundo;

namespace {

constexpr int kRecordsPerText = 400;

std::vector<int> IdiomTexts() {
    return ResourceStore()->numbersIn(catalogue::kIdiomsFirst, catalogue::kIdiomsLast);
}

QStringList RecordLines() {
    QStringList lines;
    for (int number : IdiomTexts())
        lines += LoadResourceText(number).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines;
}

bool IsSyllable(const QString& token) {
    if (token == QStringLiteral("，") || token == QStringLiteral("、"))
        return true;
    if (token.isEmpty())
        return false;
    for (QChar c : token) {
        if (!c.isLetter() || c.script() != QChar::Script_Latin)
            return false;
    }
    return true;
}

// ā -> a, B -> b.
QChar PlainLowerLetter(QChar c) {
    const QChar lower = c.toLower();
    return lower.decompositionTag() == QChar::Canonical ? lower.decomposition().front() : lower;
}

}  // namespace

// Texts follow one another from the first number, 400 records each but the
// last, every line ended by CR LF.
TEST(IdiomData, FillsConsecutiveTextsOf400Records) {
    const std::vector<int> numbers = IdiomTexts();
    ASSERT_GE(numbers.size(), 2u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const QString text = LoadResourceText(numbers[i]);
        EXPECT_EQ(numbers[i], catalogue::kIdiomsFirst + int(i));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << numbers[i];
        EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n"))) << numbers[i];
        const int lines = int(text.count(QStringLiteral("\r\n")));
        if (i + 1 < numbers.size())
            EXPECT_EQ(lines, kRecordsPerText) << numbers[i];
        else
            EXPECT_TRUE(lines >= 1 && lines <= kRecordsPerText) << numbers[i];
    }
}

// Four fields; one pinyin syllable per character; initials from the first
// four syllables.
TEST(IdiomData, RecordsHaveTheirFourFields) {
    const QStringList lines = RecordLines();
    ASSERT_EQ(int(lines.size()), IdiomIndex().recordCount());
    int explained = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QString& idiom = fields[0];
        const QStringList syllables = fields[1].split(u' ');
        EXPECT_GE(idiom.toUcs4().size(), 3) << line.toStdString();
        EXPECT_EQ(syllables.size(), idiom.toUcs4().size()) << line.toStdString();
        QString initials;
        for (const QString& syllable : syllables) {
            EXPECT_TRUE(IsSyllable(syllable)) << line.toStdString();
            if (syllable.front().isLetter() && initials.size() < 4)
                initials += PlainLowerLetter(syllable.front());
        }
        EXPECT_EQ(fields[3], initials) << line.toStdString();
        explained += fields[2].isEmpty() ? 0 : 1;
    }
    EXPECT_GT(explained, 0);
}

// Every idiom is found by its own text and shows its own (first) record.
TEST(IdiomData, EveryIdiomIsReachableByItsOwnText) {
    const IdiomIndex index;
    QSet<QString> seen;
    for (const QString& line : RecordLines()) {
        const QStringList fields = line.split(u'\t');
        const QString& idiom = fields[0];
        if (seen.contains(FoldCase(idiom)))
            continue;
        seen.insert(FoldCase(idiom));
        EXPECT_TRUE(index.find(idiom).contains(idiom)) << idiom.toStdString();
        const QString entry = index.entryText(idiom);
        EXPECT_TRUE(entry.startsWith(QStringLiteral("\r\n\r\n\r\n\r\n\t") + idiom + QStringLiteral("\r\n")))
            << idiom.toStdString();
        EXPECT_TRUE(entry.contains(QStringLiteral("\t") + fields[1] + QStringLiteral("\r\n")))
            << idiom.toStdString();
    }
}
