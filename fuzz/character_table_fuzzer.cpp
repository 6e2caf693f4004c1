// SPDX-License-Identifier: GPL-3.0-or-later
// The character table on malformed texts (lines with too few or too many
// TABs, no CR LF, huge lines, odd syllable and radical lists), then the record
// text and every list of the lookup screen for an arbitrary key.
#include "chardict/character_lists.h"
#include "chardict/character_record.h"
#include "chardict/character_table.h"
#include "chardict/typed_syllable.h"
#include "fuzz/fuzz_text.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"

#include <cstdlib>
#include <map>

using namespace velundo;
using fuzz::Check;

// Pieces: the key, two record texts, the syllables, the radicals and their
// stroke counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 6);
    const QString key = pieces[0];
    const int numbers[] = {catalogue::kCharacterFirst, catalogue::kCharacterFirst + 1, catalogue::kSyllables,
                           catalogue::kRadicals, catalogue::kRadicalStrokes};
    std::map<int, QString> texts;
    for (size_t i = 1; i < pieces.size(); ++i)
        texts[numbers[i - 1]] = pieces[i];
    const ScopedResourceStore store(texts);
    UnloadCharacterTable();
    LoadCharacterTable();

    const CharacterTable& table = Characters();
    for (int record = 1; record <= table.recordCount(); ++record) {
        // The last field takes the rest of the line.
        for (int field = 1; field < kCharacterFieldCount; ++field)
            Check(!table.field(record, field).contains(u'\t'));
    }
    FormatCharacterRecord(key);
    FindCharacterRecord(key);
    StrokeNames(key);
    for (const QString& initial : PinyinInitials())
        ListSyllablesForInitial(initial);
    ListSyllablesForInitial(key);
    ListCharactersForSyllable(key);
    for (const QString& strokes : RadicalStrokeChoices())
        ListRadicalsForStrokes(strokes);
    ListRadicalsForStrokes(key);
    const RadicalCharacters underKey = ListCharactersForRadical(key);
    for (const QString& remaining : underKey.remainingStrokes)
        ListCharactersForRadicalAndStrokes(key, remaining);
    TotalStrokeChoices();
    ListCharactersByStrokes(kAnyStrokes, key);
    ListCharactersByStrokes(key, QStringLiteral("1"));
    PinyinSortKey(key);
    ListCharactersForTypedSyllable(key);
    if (const std::optional<SyllableChoice> choice = ChooseTypedSyllable(key)) {
        Check(PinyinInitials().contains(choice->initial));
        Check(choice->syllable.isEmpty() || ListSyllablesForInitial(choice->initial).contains(choice->syllable));
    }

    UnloadCharacterTable();   // its views point into this input's store
    return 0;
}
