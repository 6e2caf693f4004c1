// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace velundo {

// The screens the menu opens.
enum class ScreenId {
    CharacterDictionary,   // 汉字字典
    Idioms,                // 成语词典
    EnglishChinese,        // 英汉词典
    ChineseEnglish,        // 汉英词典
    ClassicalReadings,     // 传统国学
    PeriodicTable,         // 元素周期
    FileSplit,             // 文件分割
    IncomeTax,             // 计算个税
    IdentityNumber,        // 身份证
    Minesweeper,           // 扫雷助手
    PostalCodes,           // 邮政编码
};

// One entry of the menu's label array: its index 0..49 and what it does.
struct MenuEntry {
    enum class Kind { Screen, Viewer, Browser, Mail };
    int index;
    QString caption;
    Kind kind;
    ScreenId screen = ScreenId::CharacterDictionary;   // Kind::Screen
    int viewerNumber = 0;                             // Kind::Viewer
    QString address;                                  // Kind::Browser, Kind::Mail
};

inline constexpr int kMenuEntryCount = 50;

const std::vector<MenuEntry>& MenuEntries();

// The entry at `index`, or nullptr for an unused slot.
const MenuEntry* FindMenuEntry(int index);

// Which group of entries the menu shows and which of the four left pictures
// is enlarged. Groups: 1 dictionaries, 2 appendices, 3 tools, 4 online,
// 6 help; 99 means the pointer has been over the background; 0 none yet.
class MenuGroups {
public:
    MenuGroups();   // the start-up state: group 0, entries 0-4, pictures small

    // Switches the visible group as the pointer touches a picture (1-4, 6),
    // the exit picture (5: no effect) or the background (99).
    void ShowMainMenu(int group);

    int current() const { return current_; }
    bool isLarge(int picture) const { return large_.at(picture - 1); }   // picture 1..4
    bool isVisible(int index) const { return visible_.at(index); }

private:
    void showOnly(int first, int last);

    int current_ = 0;
    std::array<bool, 4> large_{};
    std::array<bool, kMenuEntryCount> visible_{};
};

}  // namespace velundo
