// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioms/readings.h"

#include "texts/catalogue.h"

namespace velundo {

const QStringList& ReadingTitles() {
    static const QStringList titles = {
        QStringLiteral("《三字经》"),          QStringLiteral("《百家姓》"),
        QStringLiteral("《千字文》"),          QStringLiteral("《增广贤文》"),
        QStringLiteral("《论语》一"),          QStringLiteral("《论语》二"),
        QStringLiteral("《孙子兵法》"),        QStringLiteral("《蒙求》"),
        QStringLiteral("《唐诗三百首》古诗"),  QStringLiteral("《唐诗三百首》律诗"),
        QStringLiteral("《唐诗三百首》绝句"),  QStringLiteral("《宋诗一百首》"),
    };
    Q_ASSERT(titles.size() == catalogue::kReadingsLast - catalogue::kReadingsFirst + 1);
    return titles;
}

int ReadingNumber(const QString& title) {
    const qsizetype index = ReadingTitles().indexOf(title);
    return index < 0 ? 0 : catalogue::kReadingsFirst + static_cast<int>(index);
}

}  // namespace velundo
