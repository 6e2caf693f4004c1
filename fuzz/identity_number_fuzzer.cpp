// SPDX-License-Identifier: GPL-3.0-or-later
// The identity number rules on arbitrary text: the check, the upgrade and the
// completion of a typed number, and the generator on arbitrary fields. Every
// number the generator makes must pass the check.
#include "fuzz/fuzz_text.h"
#include "regions/id_generator.h"
#include "regions/identity_number.h"
#include "regions/identity_texts.h"

#include <QStringList>
#include <cstdlib>

using namespace velundo;
using fuzz::Check;

// Settings (the year of the clock, the batch size), then the pieces: the
// typed number, region, year, month, day and sex of the generator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint64_t settings = fuzz::TakeNumber(data, size, 3);
    const QDate today = QDate(1900, 1, 1).addDays(qint64(settings % (300 * 366)));
    const int count = int((settings >> 9) % 600);
    const std::vector<QString> pieces = fuzz::FuzzTexts(data, size, 6);
    const QString& typed = pieces[0];

    const IdCheck check = CheckIdNumber(typed, today);
    if (check.valid())
        Check(CompleteIdNumber(typed) == typed);
    const IdCheckTexts checkTexts = ShownIdCheck(check);
    Check(checkTexts.verdict.isEmpty() == (check.verdict == IdVerdict::None));
    const IdUpgrade upgrade = UpgradeIdNumber(typed);
    if (upgrade.verdict == IdVerdict::Valid)
        Check(CheckIdNumber(upgrade.number, QDate(2999, 12, 31)).valid());
    ShownIdUpgrade(upgrade);
    if (const std::optional<QString> completed = CompleteIdNumber(typed))
        Check(completed->size() == 18 && IdCheckCharacter(QStringView(*completed).left(17)) == completed->back());
    IdCheckCharacter(typed);
    CodePointCount(typed);
    LengthNote(typed.size());

    const auto field = [&](size_t i) { return i < pieces.size() ? pieces[i] : QString(); };
    const IdBatch batch = GenerateIdNumbers(field(1), field(2), field(3), field(4), field(5), count, today);
    if (batch.refusal == IdBatchRefusal::None) {
        Check(batch.numbers.size() == count);
        for (const std::optional<QString>& number : batch.numbers) {
            if (number)
                Check(CheckIdNumber(*number, today).valid());
        }
    } else {
        Check(batch.numbers.isEmpty() && !IdBatchRefusalText(batch.refusal, today).isEmpty());
    }
    return 0;
}
