// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/text_rules.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace velundo {

// Resident identity numbers: 18 characters, region code (1-6), birth date
// yyyymmdd (7-14), sequence number (15-17, odd for men, even for women) and a
// check character (18) following GB 11643-1999 (ISO 7064 MOD 11-2). Old
// numbers have 15 digits: the same without the century and the check.

// Today's date by the system clock: birth dates run up to it. Tests set their
// own day with SetToday(date), or the last day of a year with
// SetCurrentYear(year); a null date or 0 gives the clock back.
QDate Today();
void SetToday(QDate today);
int CurrentYear();
void SetCurrentYear(int year);

// The check character of a 17-digit body; a null QChar when `body` is not
// 17 decimal digits.
QChar IdCheckCharacter(QStringView body);

// The 18-character number of `text`: a 15-digit number gets the century 19
// and its check character; an 18-character number comes back when its check
// character is right. Anything else (other lengths, a wrong check character,
// a lower-case x, non-digits) gives nothing.
std::optional<QString> CompleteIdNumber(QStringView text);

// What a check or upgrade makes of a typed number: nothing for blank input
// or the wrong length, else right or wrong.
enum class IdVerdict { None, Valid, Wrong };

enum class Sex { Male, Female };

// The check of a number typed in full. `length` counts the characters typed
// (0 for blank input); only 18 characters get a verdict, and a valid number
// its birth date and sex.
struct IdCheck {
    qsizetype length = 0;
    IdVerdict verdict = IdVerdict::None;
    QDate birthDate;
    Sex sex = Sex::Male;
    bool valid() const { return verdict == IdVerdict::Valid; }
};
// A birth date must lie between 1900-01-01 and `today`.
IdCheck CheckIdNumber(QStringView text, QDate today = Today());

// The upgrade of an old number: `length` as for the check; only 15
// characters get a verdict, and a valid number its 18-character form.
struct IdUpgrade {
    qsizetype length = 0;
    IdVerdict verdict = IdVerdict::None;
    QString number;
};
IdUpgrade UpgradeIdNumber(QStringView text);

}  // namespace velundo
