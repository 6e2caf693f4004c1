// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chardict/character_table.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <QStringList>
#include <map>
#include <ostream>

// Readable QString and QStringList values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace velundo::test {

// A record line from its 19 fields.
inline QString RecordLine(const QStringList& fields) { return fields.join(u'\t'); }

// Lines joined and ended with CR LF, as the data texts store them.
inline QString Lines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline const QString kJiaLine = QStringLiteral(
    "贾\t贝\t4\t6\t\"gǔ,jià,jiǎ,\"\tg\tgu,jia\tgu,jw\tsmu\tsmu\t10802\t6328\tfjlo,fl\tccny\txbfh\t"
    "ehmr\tal\t贾（賈）●jiǎ●姓。●●\t1252212534");
inline const QString kGuanLine = QStringLiteral(
    "卝\t难检字\t0\t4\t\"guàn,\"\tg\t无\t无\tgjgd\thghg\t无\t无\t无\t无\t无\t无\t无\t"
    "卝●guàn●古代儿童将头发束成两角的样子。●●卝●kuàng●古同“矿”。●●\t2121");

// Installs a store holding `texts` and loads the program's character table
// from it; empties the table again before the store goes away.
class FixtureTable {
public:
    explicit FixtureTable(const std::map<int, QString>& texts) : store_(texts) {
        LoadCharacterTable();
    }
    ~FixtureTable() { UnloadCharacterTable(); }

private:
    ScopedResourceStore store_;
};

// A small dictionary: two character texts with a gap between them, the
// syllables, and the radicals with their stroke counts.
inline std::map<int, QString> SmallDictionary() {
    const auto line = [](const char16_t* character, const char16_t* radical, const char16_t* radicalStrokes,
                         const char16_t* remaining, const char16_t* readings, const char16_t* strokeOrder,
                         const char16_t* wubi = u"无") {
        return RecordLine({QString::fromUtf16(character), QString::fromUtf16(radical),
                           QString::fromUtf16(radicalStrokes), QString::fromUtf16(remaining),
                           QString::fromUtf16(readings), QStringLiteral("x"), QStringLiteral("无"),
                           QStringLiteral("无"), QString::fromUtf16(wubi), QStringLiteral("无"),
                           QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                           QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("无"),
                           QStringLiteral("无"), QString::fromUtf16(character) + QStringLiteral("●释义●●"),
                           QString::fromUtf16(strokeOrder)});
    };
    return {
        {catalogue::kCharacterFirst,
         Lines({kGuanLine,
                line(u"一", u"一", u"1", u"0", u"\"yī,\"", u"1", u"g"),
                line(u"丁", u"一", u"1", u"1", u"\"dīng,zhēng,\"", u"12", u"sgh"),
                line(u"叭", u"口", u"3", u"2", u"\"bà,bā,pā,\"", u"25134", u"kwy"),
                line(u"吃", u"口", u"3", u"3", u"\"chī,\"", u"251315", u"ktnn"),
                line(u"哦", u"口", u"3", u"7", u"\"ó,ò,é,\"", u"2513121534", u"ktrt")})},
        {catalogue::kCharacterFirst + 2,
         Lines({kJiaLine,
                line(u"贞", u"贝", u"4", u"2", u"\"zhēn,\"", u"212534", u"hmu"),
                line(u"财", u"贝", u"4", u"3", u"\"cái,\"", u"2534123", u"mftt"),
                line(u"嗯", u"口", u"3", u"10", u"\"ń,ň,ǹ,\"", u"2512512454544", u"kldn")})},
        {catalogue::kSyllables,
         Lines({QStringLiteral("á"), QStringLiteral("bā"), QStringLiteral("bà"), QStringLiteral("cái"),
                QStringLiteral("chī"), QStringLiteral("dīng"), QStringLiteral("é"), QStringLiteral("gǔ"),
                QStringLiteral("guàn"), QStringLiteral("jiǎ"), QStringLiteral("jià"), QStringLiteral("kuàng"),
                QStringLiteral("ń"), QStringLiteral("ň"), QStringLiteral("ǹ"), QStringLiteral("ó"),
                QStringLiteral("ò"), QStringLiteral("pā"), QStringLiteral("yī"), QStringLiteral("zhēn"),
                QStringLiteral("zhēng"), QStringLiteral("ɑi")})},
        {catalogue::kRadicals, Lines({QStringLiteral("丨"), QStringLiteral("一"), QStringLiteral("口"),
                                      QStringLiteral("贝")})},
        {catalogue::kRadicalStrokes,
         Lines({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")})},
    };
}

}  // namespace velundo::test
