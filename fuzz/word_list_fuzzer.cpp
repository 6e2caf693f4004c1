// SPDX-License-Identifier: GPL-3.0-or-later
// The word list on malformed word texts (no TAB, stray CR or LF, huge lines,
// characters whose lower case is longer), searched with an arbitrary key.
#include "fuzz/fuzz_text.h"
#include "words/word_entry.h"
#include "words/word_list.h"
#include "texts/text_rules.h"
#include "words/word_search.h"

#include <cstdlib>

using namespace velundo;
using fuzz::Check;

namespace {

void CheckHits(const WordList& list, const std::vector<WordHit>& hits) {
    for (const WordHit& hit : hits)
        Check(hit.line >= 0 && hit.line < list.size());
}

}  // namespace

// The first piece is the key typed, the others the word texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 7);
    const QString key = pieces.front();
    pieces.erase(pieces.begin());
    const WordList list(std::move(pieces));

    for (int i = 0; i < list.size(); ++i) {
        Check(list.lineAt(list.textOf(i), list.startOf(i)) == i);
        Check(list.line(i).startsWith(list.word(i)));
        if (i < 50)
            FormatWordEntry(list.line(i));
    }
    const std::vector<WordHit> english = FindEnglishWords(list, key);
    Check(english.size() <= size_t(kEnglishListCap));
    CheckHits(list, english);
    CheckHits(list, FindChineseWords(list, key));
    for (const int line : LinesOfWord(list, key))
        Check(line >= 0 && line < list.size());
    IsBlankInput(key);
    return 0;
}
