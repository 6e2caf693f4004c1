// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Pinyin typed for the pinyin search of the character dictionary, matched
// against the syllables of the program's character table (see
// texts/pinyin.h for how typed pinyin reads).
namespace velundo {

// The entries of the syllable list that `typed` names, in list order: "jia"
// every tone of jia, "jia3" and "jiǎ" just jiǎ, "jia5" the neutral tone, "lv"
// and "lü" every tone of lü. The list's ɑ stands for an a of the neutral
// tone ("jiɑ" is "jia5").
QStringList SyllablesNamedBy(QStringView typed);

// The characters read as any syllable `typed` names, each once, in record
// order.
QStringList ListCharactersForTypedSyllable(QStringView typed);

struct SyllableChoice {
    QString initial;    // one of PinyinInitials()
    QString syllable;   // one of ListSyllablesForInitial(initial), or empty
};

// What typing `typed` in the pinyin lists picks: the initial the typed
// letters begin with, and of its syllables in pinyin order (PinyinSortKey)
// the first whose letters begin with the typed ones and whose tone agrees; a
// tone digit asks for the whole syllable. "j" picks j and jī, "jia" j and
// jiā, "jia3" j and jiǎ, "zh" zh and zhā, "lv" l and lǘ. None when the
// letters begin with no initial or go on to no syllable; an initial without
// syllables is picked alone.
std::optional<SyllableChoice> ChooseTypedSyllable(QStringView typed);

}  // namespace velundo
