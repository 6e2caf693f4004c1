// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/idiom_search.h"

#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"

#include <algorithm>
#include <cmath>

namespace velundo {

namespace {

const QString kNoExplanation = QStringLiteral("（暂无释义）");
const QString kFieldBreak = QStringLiteral("\r\n\r\n\r\n\t");
const QString kEntryStart = QStringLiteral("\r\n\r\n\r\n\r\n\t");
// Within the explanation, "●" starts the English senses on a line of their own.
const QString kPartBreak = QStringLiteral("\r\n\t");
constexpr int kExplanationField = 2;

bool EndsLine(QChar c) { return c == u'\r' || c == u'\n'; }

// The second field of the record line that starts at `start` of `text`,
// the reading; the rest of the line is not looked at.
QStringView ReadingField(QStringView text, qsizetype start) {
    qsizetype tab = start;
    while (tab < text.size() && text[tab] != u'\t' && !EndsLine(text[tab]))
        ++tab;
    if (tab == text.size() || text[tab] != u'\t')
        return {};
    qsizetype end = tab + 1;
    while (end < text.size() && text[end] != u'\t' && !EndsLine(text[end]))
        ++end;
    return text.sliced(tab + 1, end - tab - 1);
}

// Digits as full-width characters, as the help text writes its numbers.
QString FullWidth(int number) {
    QString digits = QString::number(number);
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + u'０');
    return digits;
}

}  // namespace

IdiomIndex::IdiomIndex() {
    const StringStore* store = ResourceStore();
    if (!store)
        return;
    // The lines are views into the store's texts: no copy, folded or not, is
    // kept; searches compare ignoring case.
    for (int number : store->numbersIn(catalogue::kIdiomsFirst, catalogue::kIdiomsLast))
        texts_.push_back(LoadResourceText(number));
    for (const QString& text : texts_) {
        ForEachLine(text, [this](QStringView line) {
            if (line.isEmpty())
                return;
            const qsizetype number = qsizetype(lines_.size());
            lines_.push_back(line);
            linesByFirstUnit_[FoldCase(line.first(1)).front().unicode()].push_back(number);
            readings_.add(number, ReadingField(line, 0));
        });
    }
    recordCount_ = int(lines_.size());
}

QStringView IdiomIndex::storedLine(qsizetype line) const { return lines_[size_t(line)]; }

std::vector<qsizetype> IdiomIndex::linesWith(const QString& foldedKey, qsizetype limit) const {
    std::vector<qsizetype> found;
    const auto group = linesByFirstUnit_.find(foldedKey.front().unicode());
    if (group == linesByFirstUnit_.end())
        return found;
    for (qsizetype line : group->second) {
        if (lines_[size_t(line)].startsWith(foldedKey, Qt::CaseInsensitive)) {
            found.push_back(line);
            if (qsizetype(found.size()) == limit)
                break;
        }
    }
    return found;
}

QStringView IdiomIndex::idiomAt(qsizetype line) const {
    const QStringView text = storedLine(line);
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.first(tab);
}

QStringList IdiomIndex::find(const QString& text) const {
    QStringList idioms;
    if (IsBlankInput(text))
        return idioms;
    const QString key = FoldCase(text);
    const std::optional<TypedPinyin> typed = ParseTypedPinyin(key);
    for (qsizetype start : typed ? findByPinyin(key, *typed) : linesWith(key, kMaxIdiomResults))
        idioms << idiomAt(start).toString();
    return idioms;
}

std::vector<qsizetype> IdiomIndex::findByPinyin(const QString& foldedKey, const TypedPinyin& typed) const {
    IdiomPinyinIndex::Found found = readings_.find(typed, kMaxIdiomResults);
    // Lines that begin with the text itself, as any other text finds them.
    for (qsizetype line : linesWith(foldedKey, kMaxIdiomResults)) {
        const bool whole = idiomAt(line).compare(foldedKey, Qt::CaseInsensitive) == 0;
        (whole ? found.whole : found.beginnings).push_back(line);
    }
    for (std::vector<qsizetype>* group : {&found.whole, &found.beginnings}) {
        std::sort(group->begin(), group->end());
        group->erase(std::unique(group->begin(), group->end()), group->end());
    }
    std::vector<qsizetype> lines = found.whole;
    for (qsizetype start : found.beginnings) {
        if (!std::binary_search(found.whole.begin(), found.whole.end(), start))
            lines.push_back(start);
    }
    if (qsizetype(lines.size()) > kMaxIdiomResults)
        lines.resize(kMaxIdiomResults);
    return lines;
}

QString IdiomIndex::entryText(const QString& idiom) const {
    if (idiom.isEmpty())
        return {};
    const QString key = FoldCase(idiom);
    // Its own record first: a longer idiom that begins with it may come earlier.
    std::vector<qsizetype> found = linesWith(key + u'\t', 1);
    if (found.empty())
        found = linesWith(key, 1);
    if (found.empty())
        return {};
    QStringList fields = storedLine(found.front()).toString().split(u'\t');
    if (fields.size() > kExplanationField && fields[kExplanationField].isEmpty())
        fields[kExplanationField] = kNoExplanation;
    else if (fields.size() > kExplanationField)
        fields[kExplanationField].replace(u'●', kPartBreak);
    return kEntryStart + fields.join(kFieldBreak);
}

QStringList FindIdioms(const QString& text) { return IdiomIndex().find(text); }

QString IdiomEntryText(const QString& idiom) { return IdiomIndex().entryText(idiom); }

QString IdiomHelpText(int recordCount) {
    const QString count = recordCount >= 10000
        ? QStringLiteral("约%1万").arg(FullWidth(static_cast<int>(std::lround(recordCount / 10000.0))))
        : FullWidth(recordCount);
    return QString(14, u' ') + QStringLiteral("成语词典\r\n"
                                               "\r\n"
                                               "　　成语词典收录了成语词条%1条。\r\n"
                                               "\r\n"
                                               "　　输入要查询的成语（全部或开头），然后点下面\r\n"
                                               "提示的成语，即可显示结果。\r\n"
                                               "\r\n"
                                               "　　也可以输入拼音：首字母（bbjs）、全拼（bibijieshi\r\n"
                                               "或bi bi jie），可带声调（bi3bi3、bǐ bǐ），ü写作v。\r\n").arg(count);
}

}  // namespace velundo
