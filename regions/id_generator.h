// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/identity_number.h"

#include <QString>

namespace velundo {

// The largest batch the generator makes: three sequence digits hold 500 odd
// values.
inline constexpr int kMaxIdBatch = 500;

// The most numbers one sex can have for one region and date: men take the
// odd sequence numbers 001–999, women the even ones 002–998.
inline int LargestIdBatch(const QString& sex) { return sex == u"男" ? kMaxIdBatch : kMaxIdBatch - 1; }

// A batch of numbers, or the reason none was made (for a message box).
struct IdBatch {
    QString refusal;
    QString output;   // one number a line, each ended by CR LF
};

// `count` numbers for region code `region` (six digits), the birth date
// `year` (four digits), `month` and `day` (two digits each) and the sex "男"
// (anything else: female). Sequence numbers run 001, 003, … for men and
// 002, 004, … for women; one that needs four digits gives the line "错误".
// Refuses a region that is not six digits, a date that does not exist or
// lies outside 1900-01-01 … `today`, and a count outside 1 … kMaxIdBatch.
IdBatch GenerateIdNumbers(const QString& region, const QString& year, const QString& month,
                          const QString& day, const QString& sex, int count, QDate today = Today());

}  // namespace velundo
