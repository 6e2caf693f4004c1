// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/id_generator.h"

#include "texts/text_rules.h"

#include <QDate>
#include <algorithm>

namespace velundo {

namespace {

bool IsDigits(const QString& text, int length) { return text.size() == length && IsAllDigits(text); }

bool IsBirthDate(const QString& year, const QString& month, const QString& day, QDate today) {
    if (!IsDigits(year, 4) || !IsDigits(month, 2) || !IsDigits(day, 2))
        return false;
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    return date.isValid() && date.year() >= 1900 && date <= today;
}

}  // namespace

IdBatch GenerateIdNumbers(const QString& region, const QString& year, const QString& month,
                          const QString& day, const QString& sex, int count, QDate today) {
    IdBatch batch;
    if (!IsDigits(region, 6)) {
        batch.refusal = IdBatchRefusal::Region;
        return batch;
    }
    if (!IsBirthDate(year, month, day, today)) {
        batch.refusal = IdBatchRefusal::BirthDate;
        return batch;
    }
    if (count < 1 || count > kMaxIdBatch) {
        batch.refusal = IdBatchRefusal::Count;
        return batch;
    }
    const bool male = sex == u"男";
    const QString prefix = region + year + month + day;
    batch.numbers.reserve(count);
    for (int k = 1; k <= count; ++k) {
        const int sequence = male ? 2 * k - 1 : 2 * k;
        if (sequence > 999) {
            batch.numbers.append(std::nullopt);
            continue;
        }
        const QString body = prefix + QStringLiteral("%1").arg(sequence, 3, 10, QChar(u'0'));
        batch.numbers.append(body + IdCheckCharacter(body));
    }
    return batch;
}

}  // namespace velundo
