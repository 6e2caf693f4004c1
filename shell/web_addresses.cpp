// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web_addresses.h"

namespace velundo {

const WebAddresses& Addresses() {
    static const WebAddresses addresses{
        .dictionary = QStringLiteral("https://www.zdic.net/"),
        .map = QStringLiteral("https://www.amap.com/"),
        .weather = QStringLiteral("https://www.nmc.cn/"),
        .patents = QStringLiteral("https://pss-system.cponline.cnipa.gov.cn/conventionalSearch"),
        .television = QStringLiteral("https://tv.cctv.com/epg/index.shtml"),
        .calendar = QStringLiteral("https://wannianli.tianqi.com/"),
        .help = QString(),
        .home = QString(),
        .mail = QString(),
    };
    return addresses;
}

}  // namespace velundo
