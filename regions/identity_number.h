// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/text_rules.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace velundo {

// Resident identity numbers: 18 characters, region code (1-6), birth date
// yyyymmdd (7-14), sequence number (15-17, odd for men, even for women) and a
// check character (18) following GB 11643-1999 (ISO 7064 MOD 11-2). Old
// numbers have 15 digits: the same without the century and the check.

inline const QString kIdRefused = QStringLiteral("错误");
inline const QString kIdValid = QStringLiteral("号码正确，通过验证");
inline const QString kIdWrong = QStringLiteral("此身份证号码有误！");
inline const QString kIdUpgradeRefused = QStringLiteral("该15位号本身有误");

// Today's date by the system clock: birth dates run up to it. Tests set their
// own day with SetToday(date), or the last day of a year with
// SetCurrentYear(year); a null date or 0 gives the clock back.
QDate Today();
void SetToday(QDate today);
int CurrentYear();
void SetCurrentYear(int year);

// "已输入n位号码".
QString LengthNote(qsizetype characters);

// The check character of a 17-digit body; a null QChar when `body` is not
// 17 decimal digits.
QChar IdCheckCharacter(QStringView body);

// The 18-character number of `text`: a 15-digit number gets the century 19
// and its check character; an 18-character number comes back when its check
// character is right. Anything else (other lengths, a wrong check character,
// a lower-case x, non-digits) gives kIdRefused.
QString CompleteIdNumber(QStringView text);

// What the check field shows. Blank input shows nothing; a length other than
// 18 only the length note; otherwise a verdict, and for a valid number the
// birth date and sex lines.
struct IdCheck {
    QString lengthNote;
    QString verdict;
    QString birthDate;   // "出生日期：1975年01月01日"
    QString sex;         // "性别：男"
    bool valid() const { return verdict == kIdValid; }
};
// A birth date must lie between 1900-01-01 and `today`.
IdCheck CheckIdNumber(QStringView text, QDate today = Today());

// What the upgrade field shows: the length note, and for 15 characters the
// 18-character number ("该号的18位号为：…") or kIdUpgradeRefused.
struct IdUpgrade {
    QString lengthNote;
    QString result;
};
IdUpgrade UpgradeIdNumber(QStringView text);

}  // namespace velundo
