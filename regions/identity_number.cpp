// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_number.h"

#include <QDate>
#include <array>

namespace velundo {

namespace {

// Weight of body position i (1-based) is 2^(18-i) mod 11.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::array<char16_t, 11> kCheckCharacters = {u'1', u'0', u'X', u'9', u'8', u'7',
                                                        u'6', u'5', u'4', u'3', u'2'};

QDate& TodayOverride() {
    static QDate today;
    return today;
}

// The decimal number of `text`, all digits.
int Number(QStringView text) {
    int value = 0;
    for (QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

bool IsDate(int year, int month, int day) { return QDate(year, month, day).isValid(); }

}  // namespace

QDate Today() { return TodayOverride().isValid() ? TodayOverride() : QDate::currentDate(); }

void SetToday(QDate today) { TodayOverride() = today; }

int CurrentYear() { return Today().year(); }

void SetCurrentYear(int year) { SetToday(year ? QDate(year, 12, 31) : QDate()); }

QChar IdCheckCharacter(QStringView body) {
    if (body.size() != 17 || !IsAllDigits(body))
        return {};
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (body[i].unicode() - u'0') * kWeights[i];
    return QChar(kCheckCharacters[sum % 11]);
}

std::optional<QString> CompleteIdNumber(QStringView text) {
    const qsizetype length = CodePointCount(text);
    if (length == 15 && text.size() == 15 && IsAllDigits(text)) {
        const QString body = text.left(6).toString() + QStringLiteral("19") + text.mid(6).toString();
        return body + IdCheckCharacter(body);
    }
    if (length == 18 && text.size() == 18) {
        const QChar check = IdCheckCharacter(text.left(17));
        if (!check.isNull() && text[17] == check)
            return text.toString();
    }
    return std::nullopt;
}

IdCheck CheckIdNumber(QStringView text, QDate today) {
    IdCheck check;
    if (IsBlankInput(text))
        return check;
    check.length = CodePointCount(text);
    if (check.length != 18)
        return check;
    if (!CompleteIdNumber(text)) {
        check.verdict = IdVerdict::Wrong;
        return check;
    }
    // CompleteIdNumber has made sure that positions 1-17 are digits.
    const QDate born(Number(text.mid(6, 4)), Number(text.mid(10, 2)), Number(text.mid(12, 2)));
    if (!born.isValid() || born.year() < 1900 || born > today) {
        check.verdict = IdVerdict::Wrong;
        return check;
    }
    check.verdict = IdVerdict::Valid;
    check.birthDate = born;
    check.sex = Number(text.mid(16, 1)) % 2 == 1 ? Sex::Male : Sex::Female;
    return check;
}

IdUpgrade UpgradeIdNumber(QStringView text) {
    IdUpgrade upgrade;
    if (IsBlankInput(text))
        return upgrade;
    upgrade.length = CodePointCount(text);
    if (upgrade.length != 15)
        return upgrade;
    // The century of an old number is always 19.
    const bool valid = text.size() == 15 && IsAllDigits(text)
                       && IsDate(1900 + Number(text.mid(6, 2)), Number(text.mid(8, 2)), Number(text.mid(10, 2)));
    if (!valid) {
        upgrade.verdict = IdVerdict::Wrong;
        return upgrade;
    }
    upgrade.verdict = IdVerdict::Valid;
    upgrade.number = *CompleteIdNumber(text);
    return upgrade;
}

}  // namespace velundo
