// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardict/wubi_keys.h"

#include <QXmlStreamWriter>
#include <array>
#include <cmath>

namespace velundo {

namespace {

// The standard Wubi 86 layout. Roots that are not characters of their own are
// written with the nearest component form (コ for the frame open to the left,
// 鱼 for the fish without its tail, 业 for its top).
struct KeyRoots {
    char letter;
    int zonePosition;
    const char16_t* roots;   // separated by spaces
};

constexpr std::array<KeyRoots, 25> kKeys{{
    {'a', 15, u"工 匚 七 弋 戈 艹 廾 廿 卄"},
    {'b', 52, u"子 孑 耳 阝 卩 ⺋ 了 也 凵"},
    {'c', 54, u"又 龴 巴 马 厶"},
    {'d', 13, u"大 犬 三 𦍌 古 石 厂 ナ ア 镸"},
    {'e', 33, u"月 ⺼ 彡 乃 用 豕 𧘇 爫"},
    {'f', 12, u"土 士 二 干 十 寸 雨"},
    {'g', 11, u"王 龶 一 五 戋"},
    {'h', 21, u"目 且 上 止 龰 卜 ⺊ 虍 丨"},
    {'i', 43, u"水 氵 氺 小 ⺌ ⺍"},
    {'j', 22, u"日 曰 早 虫 刂 〢"},
    {'k', 23, u"口 川"},
    {'l', 24, u"田 甲 囗 四 罒 皿 车 力"},
    {'m', 25, u"山 由 贝 冂 几"},
    {'n', 51, u"已 巳 己 コ 尸 心 忄 ⺗ 羽 乙 乛"},
    {'o', 44, u"火 业 灬 米"},
    {'p', 45, u"之 宀 冖 廴 辶 礻 衤"},
    {'q', 35, u"金 钅 勹 ⺈ 鱼 犭 乂 儿 夕"},
    {'r', 32, u"白 手 扌 龵 斤 ⺁ ⺧"},
    {'s', 14, u"木 丁 西 覀"},
    {'t', 31, u"禾 竹 ⺮ 丿 彳 攵 夂"},
    {'u', 42, u"立 辛 冫 丷 䒑 丬 六 门 疒"},
    {'v', 53, u"女 刀 九 臼 彐 ⺕ 巛"},
    {'w', 34, u"人 亻 八 癶 𠆢"},
    {'x', 55, u"纟 幺 弓 匕 ⺟"},
    {'y', 41, u"言 讠 文 方 广 亠 丶 乀"},
}};

// The card's design grid, in the units of its 80 × 80 view box.
constexpr double kCardSize = 80;
constexpr double kMargin = 4;
constexpr double kRootsBottom = 60;     // the roots stand above this line
constexpr double kLabelBaseline = 75;   // the red label's baseline
constexpr double kLabelSize = 14;
const QString kFontFamily = QStringLiteral("黑体");

// Columns for `count` roots so that each gets the largest square cell.
int BestColumns(int count, double width, double height) {
    int best = 1;
    double bestCell = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double cell = std::min(width / columns, height / rows);
        if (cell > bestCell) {
            bestCell = cell;
            best = columns;
        }
    }
    return best;
}

QString Number(double value) { return QString::number(value, 'f', 1); }

void WriteText(QXmlStreamWriter& svg, double x, double y, double size, const QString& colour,
               const QString& anchor, const QString& text) {
    svg.writeStartElement(QStringLiteral("text"));
    svg.writeAttribute(QStringLiteral("x"), Number(x));
    svg.writeAttribute(QStringLiteral("y"), Number(y));
    svg.writeAttribute(QStringLiteral("font-family"), kFontFamily);
    svg.writeAttribute(QStringLiteral("font-size"), Number(size));
    svg.writeAttribute(QStringLiteral("fill"), colour);
    svg.writeAttribute(QStringLiteral("text-anchor"), anchor);
    svg.writeCharacters(text);
    svg.writeEndElement();
}

}  // namespace

std::optional<WubiKey> FindWubiKey(QChar letter) {
    for (const KeyRoots& key : kKeys) {
        if (letter == QLatin1Char(key.letter))
            return WubiKey{key.letter, key.zonePosition,
                           QString::fromUtf16(key.roots).split(u' ')};
    }
    return std::nullopt;
}

QString WubiKeyCardSvg(const WubiKey& key) {
    QString text;
    QXmlStreamWriter svg(&text);
    svg.writeStartElement(QStringLiteral("svg"));
    svg.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    svg.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    svg.writeAttribute(QStringLiteral("baseProfile"), QStringLiteral("tiny"));
    svg.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 80 80"));
    svg.writeAttribute(QStringLiteral("width"), QStringLiteral("80"));
    svg.writeAttribute(QStringLiteral("height"), QStringLiteral("80"));

    svg.writeEmptyElement(QStringLiteral("rect"));
    svg.writeAttribute(QStringLiteral("x"), QStringLiteral("0.5"));
    svg.writeAttribute(QStringLiteral("y"), QStringLiteral("0.5"));
    svg.writeAttribute(QStringLiteral("width"), QStringLiteral("79"));
    svg.writeAttribute(QStringLiteral("height"), QStringLiteral("79"));
    svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    svg.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#808080"));
    svg.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));

    // The roots in a grid of square cells, centred above the label.
    const double width = kCardSize - 2 * kMargin;
    const double height = kRootsBottom - kMargin;
    const int count = int(key.roots.size());
    if (count > 0) {
        const int columns = BestColumns(count, width, height);
        const int rows = (count + columns - 1) / columns;
        const double cell = std::min(width / columns, height / rows);
        const double size = cell * 0.86;
        const double left = kMargin + (width - columns * cell) / 2;
        const double top = kMargin + (height - rows * cell) / 2;
        for (int i = 0; i < count; ++i) {
            const double centreX = left + (i % columns + 0.5) * cell;
            const double centreY = top + (i / columns + 0.5) * cell;
            // An ideograph's centre stands about 0.36 em above its baseline.
            WriteText(svg, centreX, centreY + 0.36 * size, size, QStringLiteral("#000000"),
                      QStringLiteral("middle"), key.roots[i]);
        }
    }

    const QString red = QStringLiteral("#ff0000");
    WriteText(svg, kMargin + 2, kLabelBaseline, kLabelSize, red, QStringLiteral("start"),
              QString::number(key.zonePosition));
    WriteText(svg, kCardSize - kMargin - 2, kLabelBaseline, kLabelSize, red, QStringLiteral("end"),
              QString(QLatin1Char(key.letter)).toUpper());
    svg.writeEndElement();
    return text;
}

QString WubiCodeInRecordText(QStringView recordText) {
    static const QString label = QStringLiteral("五笔型86：");
    const qsizetype start = recordText.indexOf(label);
    if (start < 0)
        return {};
    const qsizetype from = start + label.size();
    const qsizetype tab = recordText.indexOf(u'\t', from);
    if (tab < 0)
        return {};
    QStringView code = recordText.sliced(from, tab - from);
    if (const qsizetype comma = code.indexOf(u','); comma >= 0)
        code = code.first(comma);
    return code.toString();
}

std::optional<QString> WubiKeysToShow(QStringView code) {
    if (code.isEmpty() || code.size() > 4)
        return std::nullopt;
    for (QChar letter : code) {
        if (letter < u'a' || letter > u'y')
            return std::nullopt;
    }
    return code.toString();
}

}  // namespace velundo
