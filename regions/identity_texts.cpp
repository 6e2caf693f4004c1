// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/identity_texts.h"

namespace velundo {

QString LengthNote(qsizetype characters) {
    return QStringLiteral("已输入%1位号码").arg(characters);
}

IdCheckTexts ShownIdCheck(const IdCheck& check) {
    IdCheckTexts texts;
    if (check.length > 0)
        texts.lengthNote = LengthNote(check.length);
    switch (check.verdict) {
    case IdVerdict::None:
        break;
    case IdVerdict::Wrong:
        texts.verdict = QStringLiteral("此身份证号码有误！");
        break;
    case IdVerdict::Valid:
        texts.verdict = QStringLiteral("号码正确，通过验证");
        texts.birthDate = QStringLiteral("出生日期：") + check.birthDate.toString(QStringLiteral("yyyy年MM月dd日"));
        texts.sex = check.sex == Sex::Male ? QStringLiteral("性别：男") : QStringLiteral("性别：女");
        break;
    }
    return texts;
}

IdUpgradeTexts ShownIdUpgrade(const IdUpgrade& upgrade) {
    IdUpgradeTexts texts;
    if (upgrade.length > 0)
        texts.lengthNote = LengthNote(upgrade.length);
    switch (upgrade.verdict) {
    case IdVerdict::None:
        break;
    case IdVerdict::Wrong:
        texts.result = QStringLiteral("该15位号本身有误");
        break;
    case IdVerdict::Valid:
        texts.result = QStringLiteral("该号的18位号为：") + upgrade.number;
        break;
    }
    return texts;
}

QString IdBatchRefusalText(IdBatchRefusal refusal, QDate today) {
    switch (refusal) {
    case IdBatchRefusal::None:
        break;
    case IdBatchRefusal::Region:
        return QStringLiteral("输入归属地代码输入有误，归属地代码(6位数字)可以在上面身份证归属地查询功能中查出，"
                              "请重新输入");
    case IdBatchRefusal::BirthDate:
        return QStringLiteral("出生日期有误：请选择1900年1月1日至今天（%1）之间实际存在的日期"
                              "（年4位，月和日各2位）")
            .arg(today.toString(QStringLiteral("yyyy年M月d日")));
    case IdBatchRefusal::Count:
        return QStringLiteral("生成号码的个数有误：请输入1至%1之间的整数").arg(kMaxIdBatch);
    }
    return {};
}

QString ShownIdBatch(const IdBatch& batch) {
    QString text;
    text.reserve(batch.numbers.size() * 19);
    for (const std::optional<QString>& number : batch.numbers)
        text += number.value_or(QStringLiteral("错误")) + u'\n';
    return text;
}

}  // namespace velundo
