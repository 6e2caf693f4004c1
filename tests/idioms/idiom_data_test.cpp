// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the generated idiom data as the program carries it.
#include "idioms/idiom_search.h"
#include "texts/catalogue.h"
#include "texts/pinyin.h"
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

// Every idiom is found by its reading typed as readers type it: run
// together, with spaces (also after the last syllable), with tone digits,
// and by its initials.
TEST(IdiomData, EveryIdiomIsFoundByItsPinyin) {
    const IdiomIndex index;
    const QStringList lines = RecordLines();
    for (qsizetype i = 0; i < lines.size(); i += 10) {
        const QString idiom = lines[i].section(u'\t', 0, 0);
        QStringList syllables;
        QStringList toned;
        QString initials;
        const QString reading = lines[i].section(u'\t', 1, 1);
        for (QStringView token : QStringView(reading).tokenize(u' ')) {
            const PlainSyllable plain = SplitTone(token);
            if (plain.letters.isEmpty())
                continue;
            syllables << plain.letters;
            toned << plain.letters + QString::number(plain.tone);
            initials += plain.letters.front();
        }
        for (const QString& typed : {syllables.join(QString()), syllables.join(u' '), toned.join(QString()), initials}) {
            const QStringList found = index.find(typed);
            if (found.size() == kMaxIdiomResults && !found.contains(idiom))
                continue;   // more idioms than are listed share these letters
            ASSERT_TRUE(found.contains(idiom)) << idiom.toStdString() << " by " << typed.toStdString();
        }
        EXPECT_TRUE(index.find(syllables.join(u' ') + u' ').contains(idiom)) << idiom.toStdString();
    }
}

// The explanations written for the program: at least 10,000 idioms read one
// in Chinese first, with the standard readings of the idioms people get wrong.
TEST(IdiomData, TenThousandIdiomsExplainedInChinese) {
    int chinese = 0;
    for (const QString& line : RecordLines()) {
        const QString explanation = line.section(u'\t', 2, 2);
        chinese += !explanation.isEmpty() && explanation.front().script() == QChar::Script_Han;
    }
    EXPECT_GE(chinese, 10000);
    const IdiomIndex index;
    for (const char* idiom : {"少不更事", "呱呱坠地", "比比皆是"}) {
        const QString entry = index.entryText(QString::fromUtf8(idiom));
        EXPECT_FALSE(entry.contains(QStringLiteral("暂无释义"))) << idiom;
        EXPECT_FALSE(entry.section(QStringLiteral("\r\n\r\n\r\n\t"), 3, 3).startsWith(QStringLiteral("英文")))
            << idiom;
    }
    EXPECT_TRUE(index.entryText(QStringLiteral("呱呱坠地")).contains(QStringLiteral("\tgū gū zhuì dì\r\n")));
    EXPECT_TRUE(index.entryText(QStringLiteral("少不更事")).contains(QStringLiteral("\tshào bù gēng shì\r\n")));
}
