// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace velundo {

// The English headwords that CC-CEDICT's senses of a Chinese word name, read
// from the texts kWordsByChineseFirst… ("鸡蛋" TAB "egg", one Chinese word a
// line, the lines in UTF-16 order of the Chinese word). The lines are views
// into the texts, kept here.
class ChineseHeadwords {
public:
    ChineseHeadwords() = default;
    explicit ChineseHeadwords(std::vector<QString> texts);

    // The English words of the Chinese word `chinese` itself, then of the
    // Chinese words that begin with it, in that order, each once; at most
    // `limit` of them.
    std::vector<QStringView> find(QStringView chinese, int limit) const;

    int size() const { return int(lines_.size()); }

private:
    std::vector<QString> texts_;
    std::vector<QStringView> lines_;
};

// The index of the texts present in the program's store.
ChineseHeadwords LoadChineseHeadwords();

}  // namespace velundo
