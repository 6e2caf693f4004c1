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
        batch.refusal = QStringLiteral("输入归属地代码输入有误，归属地代码(6位数字)可以在上面身份证归属地查询功能中查出，请重新输入");
        return batch;
    }
    if (!IsBirthDate(year, month, day, today)) {
        batch.refusal = QStringLiteral("出生日期有误：请选择1900年1月1日至今天（%1）之间实际存在的日期（年4位，月和日各2位）")
                            .arg(today.toString(QStringLiteral("yyyy年M月d日")));
        return batch;
    }
    if (count < 1 || count > kMaxIdBatch) {
        batch.refusal = QStringLiteral("生成号码的个数有误：请输入1至%1之间的整数").arg(kMaxIdBatch);
        return batch;
    }
    const bool male = sex == u"男";
    const QString prefix = region + year + month + day;
    for (int k = 1; k <= count; ++k) {
        const int sequence = male ? 2 * k - 1 : 2 * k;
        if (sequence > 999) {
            batch.output += kIdRefused;
        } else {
            const QString body = prefix + QStringLiteral("%1").arg(sequence, 3, 10, QChar(u'0'));
            batch.output += body + IdCheckCharacter(body);
        }
        batch.output += QStringLiteral("\r\n");
    }
    return batch;
}

}  // namespace velundo
