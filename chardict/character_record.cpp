// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/character_record.h"

#include "chardict/character_table.h"
#include "texts/gbk.h"
#include "texts/text_rules.h"

namespace velundo {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kIndent = QStringLiteral("    ");

int WholeNumber(QStringView text) { return text.trimmed().toInt(); }

// The explanation laid out one item a line, each indented: the character
// alone on the first line, then every "●" starts a new line.
QString ExplanationBlock(QStringView explanation) {
    const QStringView first = FirstCodePoint(explanation);
    QString block = kIndent + first.toString() + kLineBreak + kIndent;
    block += explanation.sliced(first.size());
    block.replace(QStringLiteral("●"), kLineBreak + kIndent);
    return block + kLineBreak;
}

// The English senses of an explanation field ("贾（賈）●jiǎ●surname Jia●●贾●gǔ●
// merchant●to buy●●") on one line: "jiǎ surname Jia / gǔ merchant; to buy".
QString EnglishLine(QStringView explanation) {
    QStringList groups;
    for (QStringView group : explanation.split(u"●●", Qt::SkipEmptyParts)) {
        QList<QStringView> items = group.split(u'●');
        items.removeFirst();   // the character (and its traditional form)
        if (items.size() < 2)
            continue;
        QString senses;
        for (qsizetype i = 1; i < items.size(); ++i)
            senses += (i > 1 ? QStringLiteral("; ") : QString()) + items[i].toString();
        groups << items[0].toString() + u' ' + senses;
    }
    return groups.join(QStringLiteral(" / "));
}

}  // namespace

QString CombinedExplanation(QStringView character, QStringView explanation, QStringView chinese) {
    if (chinese.isEmpty())
        return explanation.toString();
    // The head: the character and its traditional form.
    const qsizetype bullet = explanation.indexOf(u'●');
    QString combined = (bullet < 0 ? explanation : explanation.first(bullet)).toString();
    if (combined.isEmpty())
        combined = character.toString();
    bool first = true;
    for (QStringView reading : chinese.split(u'\t')) {
        combined += (first ? QString() : character.toString()) + u'●' + reading.toString() + QStringLiteral("●●");
        first = false;
    }
    if (const QString english = EnglishLine(explanation); !english.isEmpty())
        combined += QStringLiteral("英文：") + english + QStringLiteral("●●");
    return combined;
}

QString StrokeNames(QStringView strokeOrder) {
    static const QString names[] = {QStringLiteral("横"), QStringLiteral("竖"), QStringLiteral("撇"),
                                    QStringLiteral("捺"), QStringLiteral("折")};
    QString result;
    for (QChar stroke : strokeOrder) {
        if (stroke >= u'1' && stroke <= u'5')
            result += names[stroke.unicode() - u'1'];
    }
    return result;
}

QString GbkCodeText(char32_t c) {
    const quint16 code = GbkCode(c);
    if (code == 0)
        return QStringLiteral("无");
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

QString FormatCharacterRecord(QStringView input) {
    if (input.isEmpty())
        return {};
    const QString c = FirstCodePoint(input).toString();
    const CharacterTable& table = Characters();
    const std::optional<int> found = table.find(c);
    if (!found)
        return kCharacterNotFound;
    const auto field = [&](int f) { return table.field(*found, f).toString(); };
    const QChar tab(u'\t');
    const int totalStrokes = WholeNumber(field(kRadicalStrokes)) + WholeNumber(field(kRemainingStrokes));

    QString text;
    text.reserve(1024);
    const auto line = [&](const QString& content) { text += content + kLineBreak; };
    line(QStringLiteral("汉字：") + c);
    line({});
    line(QStringLiteral("拼音：") + field(kReadings) + tab + QStringLiteral("声母：") + field(kInitial));
    line(QStringLiteral("部首：") + field(kRadical) + QStringLiteral("部") + tab
         + QStringLiteral("部首笔画：") + field(kRadicalStrokes) + QStringLiteral("笔"));
    line(QStringLiteral("笔画：") + field(kRemainingStrokes) + QStringLiteral("划") + tab
         + QStringLiteral("总笔画数：") + QString::number(totalStrokes) + QStringLiteral("笔"));
    line(QStringLiteral("笔顺：") + StrokeNames(field(kStrokeOrder)));
    line({});
    line(QStringLiteral("简要解释："));
    line({});
    text += ExplanationBlock(CombinedExplanation(c, table.field(*found, kExplanation),
                                                 table.chineseExplanation(*found)));
    line(QStringLiteral("汉字输入法编码："));
    line({});
    line(QStringLiteral("五笔型86：") + field(kWubi86) + tab + QStringLiteral("五笔型98：") + field(kWubi98));
    line(QStringLiteral("全拼输入：") + field(kFullPinyin) + tab + QStringLiteral("双拼输入：") + field(kDoublePinyin));
    line(QStringLiteral("四角号码：") + field(kFourCorner) + tab + QStringLiteral("电报码：") + field(kTelegraph));
    line(QStringLiteral("郑码输入：") + field(kZheng) + tab + QStringLiteral("太空码：") + field(kTaikong));
    line(QStringLiteral("导码输入：") + field(kDao) + tab + QStringLiteral("太极码：") + field(kTaiji));
    line(QStringLiteral("部首输入：") + field(kRadicalMethod) + tab + QStringLiteral("区位码：")
         + GbkCodeText(FirstCharacter(c)));
    return text;
}

}  // namespace velundo
