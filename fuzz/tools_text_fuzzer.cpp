// SPDX-License-Identifier: GPL-3.0-or-later
// The text the tools read: element records cut into fields, element captions,
// and the amounts typed into the income tax calculator.
#include "fuzz/fuzz_text.h"
#include "tools/element_table.h"
#include "tools/income_tax.h"
#include "tools/periodic_table.h"

#include <cstdlib>

using namespace velundo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 3);
    const QString& record = pieces[0];
    const ElementFields fields = SplitElementRecord(record);
    if (fields.englishName.size() > record.size())
        std::abort();
    FindElement(record.left(3));

    const auto income = ParseWholeAmount(pieces.size() > 1 ? pieces[1] : QString());
    const auto threshold = ParseWholeAmount(pieces.size() > 2 ? pieces[2] : QString());
    if (income && threshold) {
        const double tax = IncomeTax(*income, *threshold);
        if (!(tax >= 0))
            std::abort();
        TaxMessage(tax);
    }
    return 0;
}
