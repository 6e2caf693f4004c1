// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace velundo {

// The short names of the 31 provinces, in the order both the identity number
// screen and the postal code screen offer them. Each begins the names of its
// province's regions and is the province field of its postal records.
inline const QStringList& ProvinceList() {
    static const QStringList provinces = {
        QStringLiteral("安徽"), QStringLiteral("北京"), QStringLiteral("福建"), QStringLiteral("甘肃"),
        QStringLiteral("广东"), QStringLiteral("广西"), QStringLiteral("贵州"), QStringLiteral("海南"),
        QStringLiteral("河北"), QStringLiteral("河南"), QStringLiteral("黑龙江"), QStringLiteral("湖北"),
        QStringLiteral("湖南"), QStringLiteral("吉林"), QStringLiteral("江苏"), QStringLiteral("江西"),
        QStringLiteral("辽宁"), QStringLiteral("内蒙古"), QStringLiteral("宁夏"), QStringLiteral("青海"),
        QStringLiteral("山东"), QStringLiteral("山西"), QStringLiteral("陕西"), QStringLiteral("上海"),
        QStringLiteral("四川"), QStringLiteral("天津"), QStringLiteral("西藏"), QStringLiteral("新疆"),
        QStringLiteral("云南"), QStringLiteral("浙江"), QStringLiteral("重庆")};
    return provinces;
}

}  // namespace velundo
