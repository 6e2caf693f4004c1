// SPDX-License-Identifier: GPL-3.0-or-later
// The text the tools read: element records cut into fields, element symbols,
// the amounts typed into the income tax calculator, and a merge file left in
// a folder (is it one a split wrote?).
#include "fuzz/fuzz_text.h"
#include "tools/element_table.h"
#include "tools/income_tax.h"
#include "tools/periodic_table.h"
#include "tools/split_texts.h"

#include <cstdlib>

using namespace velundo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 3);
    const QString& record = pieces[0];
    const ElementFields fields = SplitElementRecord(record);
    if (fields.englishName.size() > record.size())
        std::abort();
    // A symbol found ignoring case is the record's own symbol, in any case.
    if (const auto found = FindElement(record.left(3), Qt::CaseInsensitive)) {
        if (found->section(u',', -1).compare(record.left(3), Qt::CaseInsensitive) != 0)
            std::abort();
    }

    const auto income = ParseWholeAmount(pieces.size() > 1 ? pieces[1] : QString());
    const auto threshold = ParseWholeAmount(pieces.size() > 2 ? pieces[2] : QString());
    if (income && threshold) {
        const double tax = IncomeTax(*income, *threshold);
        if (!(tax >= 0))
            std::abort();
        TaxMessage(tax);
    }

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto count = MergedPieceCount(QStringLiteral("data.zip"), bytes)) {
        if (EncodeGbk(MergeFileText(QStringLiteral("data.zip"), *count)) != bytes)
            std::abort();
    }
    return 0;
}
