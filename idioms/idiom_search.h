// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "idioms/idiom_pinyin.h"
#include "texts/text_rules.h"

#include <QString>
#include <QStringList>
#include <unordered_map>
#include <vector>

namespace velundo {

// A search lists at most this many idioms.
inline constexpr int kMaxIdiomResults = 300;

// The idiom records of the text store (idiom TAB pinyin TAB explanation TAB
// initials, one a line), in data order, as views into the store's texts, the
// lines grouped by their first folded unit, so that a keystroke compares only
// the lines that can match, and the readings in plain letters. Searches
// ignore case; results show the records as stored.
class IdiomIndex {
public:
    // Reads the idiom texts present in the program's store.
    IdiomIndex();

    // The idiom fields of at most kMaxIdiomResults records whose lines begin
    // with `text`, in data order. Text that reads as pinyin (letters, tone
    // marks or digits, spaces; see IdiomPinyinIndex) also finds the records
    // whose reading it begins: "bbjs", "bibijieshi", "bi bi jie", "bi3bi3",
    // "lv". Then the records it names whole (the idiom itself, its whole
    // reading, all its initials) come first, the others after them, each
    // group in data order. An empty text or a single space finds nothing.
    QStringList find(const QString& text) const;

    // The entry shown for `idiom`: four line breaks, then each field of its
    // record on a line of its own indented by a tab, two empty lines between
    // fields; an empty explanation reads "（暂无释义）", and the English senses
    // after a Chinese explanation ("…●英文：…") stand on a line of their own,
    // indented like it. The record is the first
    // whose idiom field is `idiom` (case ignored), else the first whose line
    // begins with it; an empty text when there is none.
    QString entryText(const QString& idiom) const;

    // How many records the store holds.
    int recordCount() const { return recordCount_; }

private:
    // Record line `line` (counted from 0 in data order), without its line break.
    QStringView storedLine(qsizetype line) const;
    // The record lines that begin with `foldedKey`, ignoring case, in data
    // order, at most `limit` of them.
    std::vector<qsizetype> linesWith(const QString& foldedKey, qsizetype limit) const;
    // The idiom field of record line `line`.
    QStringView idiomAt(qsizetype line) const;
    // find() for text that reads as pinyin.
    std::vector<qsizetype> findByPinyin(const QString& foldedKey, const TypedPinyin& typed) const;

    std::vector<QString> texts_;        // the store's texts, kept for the views
    std::vector<QStringView> lines_;    // every record line, in data order
    // The lines, in data order, by their first folded unit.
    std::unordered_map<char16_t, std::vector<qsizetype>> linesByFirstUnit_;
    IdiomPinyinIndex readings_;
    int recordCount_ = 0;
};

// IdiomIndex::find over the store as it is now.
QStringList FindIdioms(const QString& text);

// IdiomIndex::entryText over the store as it is now.
QString IdiomEntryText(const QString& idiom);

// The text shown before any idiom is chosen, naming about how many records the
// dictionary holds.
QString IdiomHelpText(int recordCount);

}  // namespace velundo
