// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_search.h"

#include "texts/gbk.h"

#include <algorithm>

namespace velundo {

bool StartsEnglishSearch(const QString& typed) {
    return !typed.isEmpty() && typed[0].unicode() >= 65 && typed[0].unicode() <= 122;
}

bool StartsChineseSearch(const QString& typed) { return IsTwoByteGbk(FirstCharacter(typed)); }

std::vector<WordHit> FindEnglishWords(const WordList& list, const QString& typed) {
    std::vector<WordHit> hits;
    if (!StartsEnglishSearch(typed))
        return hits;
    for (int i = 0; i < list.size() && int(hits.size()) < kEnglishListCap; ++i) {
        if (list.line(i).startsWith(typed, Qt::CaseInsensitive))
            hits.push_back({i, list.word(i).toString()});
    }
    return hits;
}

std::vector<WordHit> FindChineseWords(const WordList& list, const QString& typed) {
    std::vector<WordHit> hits;
    // A key with a line break could only match across two lines.
    if (!StartsChineseSearch(typed) || typed.contains(u'\n') || typed.contains(u'\r'))
        return hits;
    // Nearly every key has no letters that case could change: those are
    // looked for as they are, which is quicker.
    const Qt::CaseSensitivity sensitivity =
        typed.toLower() == typed && typed.toUpper() == typed ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int number = 0; number < list.textCount(); ++number) {
        const QStringView text = list.text(number);
        for (qsizetype from = 0;;) {
            const qsizetype found = text.indexOf(typed, from, sensitivity);
            if (found < 0)
                break;
            const int line = list.lineAt(number, found);
            if (line < 0 || list.textOf(line) != number)
                break;
            hits.push_back({line, list.foldedWord(line)});
            // Each line is listed once, however often it holds the key.
            from = list.startOf(line) + list.line(line).size() + 1;
        }
    }
    std::vector<int> listed;
    for (const WordHit& hit : hits)
        listed.push_back(hit.line);
    for (QStringView word : list.byChinese().find(typed, kChineseHeadwordHits)) {
        const std::optional<int> line = list.lineOfWord(word);
        if (!line || std::find(listed.begin(), listed.end(), *line) != listed.end())
            continue;
        listed.push_back(*line);
        hits.push_back({*line, list.foldedWord(*line)});
    }
    return hits;
}

QString WithoutBaseWords(QStringView line) {
    QStringList kept;
    for (QStringView field : line.split(u'\t')) {
        if (!field.startsWith(u'→'))
            kept << field.toString();
    }
    return kept.join(u'\t');
}

bool IsInflectedForm(QStringView line) {
    const qsizetype tab = line.indexOf(u'\t');
    return tab >= 0 && line.sliced(tab + 1).startsWith(u'→');
}

QStringList BaseWordsOf(QStringView line) {
    QStringList bases;
    const QList<QStringView> fields = line.split(u'\t');
    for (qsizetype i = 1; i < fields.size(); ++i) {
        if (fields[i].startsWith(u'→'))
            bases << fields[i].sliced(1).toString();
    }
    return bases;
}

std::vector<int> LinesOfWord(const WordList& list, const QString& word) {
    std::vector<int> lines;
    for (int i = 0; i < list.size(); ++i) {
        if (list.word(i).compare(word, Qt::CaseInsensitive) == 0)
            lines.push_back(i);
    }
    return lines;
}

}  // namespace velundo
