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
    for (int number : store->numbersIn(catalogue::kIdiomsFirst, catalogue::kIdiomsLast)) {
        stored_ += u'\n';
        stored_ += LoadResourceText(number);
    }
    folded_ = FoldCase(stored_);
    for (qsizetype i = 0; i + 1 < stored_.size(); ++i) {
        if (stored_[i] == u'\n' && !EndsLine(stored_[i + 1])) {
            linesByFirstUnit_[folded_[i + 1].unicode()].push_back(i + 1);
            ++recordCount_;
            readings_.add(i + 1, ReadingField(stored_, i + 1));
        }
    }
}

QStringView IdiomIndex::storedLine(qsizetype start) const {
    qsizetype end = start;
    while (end < stored_.size() && !EndsLine(stored_[end]))
        ++end;
    return QStringView(stored_).sliced(start, end - start);
}

std::vector<qsizetype> IdiomIndex::linesWith(const QString& foldedKey, qsizetype limit) const {
    std::vector<qsizetype> found;
    const auto group = linesByFirstUnit_.find(foldedKey.front().unicode());
    if (group == linesByFirstUnit_.end())
        return found;
    const QStringView folded(folded_);
    for (qsizetype start : group->second) {
        if (folded.sliced(start).startsWith(foldedKey)) {
            found.push_back(start);
            if (qsizetype(found.size()) == limit)
                break;
        }
    }
    return found;
}

QStringView IdiomIndex::idiomAt(qsizetype start) const {
    const QStringView line = storedLine(start);
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.first(tab);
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
    const QStringView folded(folded_);
    for (qsizetype start : linesWith(foldedKey, kMaxIdiomResults)) {
        const bool whole = folded.sliced(start, idiomAt(start).size()) == foldedKey;
        (whole ? found.whole : found.beginnings).push_back(start);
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
