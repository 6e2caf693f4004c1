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

// The groups of entries the menu shows, each chosen by touching its picture.
enum class MenuGroup {
    None,           // no picture chosen: at start-up, and after the background
    Dictionaries,   // Image1: entries 0-4
    Appendices,     // Image2: entries 10-19
    Tools,          // Image3: entries 20-24
    Online,         // Image4: entries 30-35
    Help,           // Image6: entries 40-43
};

// Which group of entries the menu shows and which of the four left pictures
// is enlarged. At start-up the dictionaries' entries show with every picture
// small; touching one of the four enlarges it, and the background shrinks it
// again and leaves the entries as they are. The help picture never grows and
// leaves the pictures as they are.
class MenuGroups {
public:
    MenuGroups();

    // Switches to `group` as the pointer touches its picture (None: the
    // background).
    void ShowMainMenu(MenuGroup group);

    MenuGroup current() const { return current_; }
    bool isLarge(MenuGroup group) const { return group != MenuGroup::None && enlarged_ == group; }
    bool isVisible(int index) const { return visible_.at(index); }

private:
    void showOnly(int first, int last);

    MenuGroup current_ = MenuGroup::None;
    MenuGroup enlarged_ = MenuGroup::None;
    std::array<bool, kMenuEntryCount> visible_{};
};

}  // namespace velundo
