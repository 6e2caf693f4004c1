// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/identity_number.h"

#include <QList>
#include <QString>
#include <optional>

namespace velundo {

// The largest batch the generator makes: three sequence digits hold 500 odd
// values.
inline constexpr int kMaxIdBatch = 500;

// The most numbers one sex can have for one region and date: men take the
// odd sequence numbers 001–999, women the even ones 002–998.
inline int LargestIdBatch(const QString& sex) { return sex == u"男" ? kMaxIdBatch : kMaxIdBatch - 1; }

// Why no batch was made.
enum class IdBatchRefusal { None, Region, BirthDate, Count };

// A batch of numbers in order, or the reason none was made. A number whose
// sequence number would need four digits cannot be made: nothing stands in
// its place.
struct IdBatch {
    IdBatchRefusal refusal = IdBatchRefusal::None;
    QList<std::optional<QString>> numbers;
};

// `count` numbers for region code `region` (six digits), the birth date
// `year` (four digits), `month` and `day` (two digits each) and the sex "男"
// (anything else: female). Sequence numbers run 001, 003, … for men and
// 002, 004, … for women. Refuses a region that is not six digits, a date
// that does not exist or lies outside 1900-01-01 … `today`, and a count
// outside 1 … kMaxIdBatch.
IdBatch GenerateIdNumbers(const QString& region, const QString& year, const QString& month,
                          const QString& day, const QString& sex, int count, QDate today = Today());

}  // namespace velundo
