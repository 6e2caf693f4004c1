// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.h"

#include "shell/web_addresses.h"
#include "texts/catalogue.h"

#include <algorithm>

namespace velundo {

namespace {

MenuEntry Screen(int index, const char* caption, ScreenId screen) {
    return {index, QString::fromUtf8(caption), MenuEntry::Kind::Screen, screen, 0, {}};
}

MenuEntry Viewer(int index, const char* caption, int number) {
    return {index, QString::fromUtf8(caption), MenuEntry::Kind::Viewer, {}, number, {}};
}

MenuEntry Browser(int index, const char* caption, const QString& address) {
    // Until the project has a site, its help and home page entries show the
    // user's guide.
    if (address.isEmpty())
        return Viewer(index, caption, catalogue::kUserGuide);
    return {index, QString::fromUtf8(caption), MenuEntry::Kind::Browser, {}, 0, address};
}

}  // namespace

const std::vector<MenuEntry>& MenuEntries() {
    using namespace catalogue;
    const WebAddresses& web = Addresses();
    static const std::vector<MenuEntry> entries{
        Screen(0, "汉字字典和输入法字典", ScreenId::CharacterDictionary),
        Screen(1, "成语词典", ScreenId::Idioms),
        Screen(2, "英汉词典", ScreenId::EnglishChinese),
        Screen(3, "汉英词典", ScreenId::ChineseEnglish),
        Screen(4, "传统国学名篇", ScreenId::ClassicalReadings),
        Screen(10, "元素周期表", ScreenId::PeriodicTable),
        Viewer(11, "标点符号用法", kPunctuation),
        Viewer(12, "汉语拼音方案", kPinyinScheme),
        Viewer(13, "食品热量表", kFoodEnergy),
        Viewer(14, "中国历史朝代", kDynasties),
        Viewer(15, "少数民族简表", kMinorities),
        Viewer(16, "世界各国概况", kCountries),
        Viewer(17, "计量单位简表", kUnits),
        Viewer(18, "二十四节气表", kSolarTerms),
        Viewer(19, "标准ASC编码表", kAsciiTable),
        Screen(20, "文件分割合并", ScreenId::FileSplit),
        Screen(21, "算个人所得税", ScreenId::IncomeTax),
        Screen(22, "身份证归属地查询验证", ScreenId::IdentityNumber),
        Screen(23, "扫雷助手", ScreenId::Minesweeper),
        Screen(24, "邮政编码和电话区号", ScreenId::PostalCodes),
        Browser(30, "在线词典", web.dictionary),
        Browser(31, "电子地图", web.map),
        Browser(32, "天气预报", web.weather),
        Browser(33, "专利检索", web.patents),
        Browser(34, "电视节目预告", web.television),
        Browser(35, "万年历", web.calendar),
        Browser(40, "显示在线帮助", web.help),
        {41, QStringLiteral("发邮件给作者"), MenuEntry::Kind::Mail, {}, 0, web.mail},
        Browser(42, "访问作者主页", web.home),
        Viewer(43, "显示简略帮助", kUserGuide),
    };
    return entries;
}

const MenuEntry* FindMenuEntry(int index) {
    const auto& entries = MenuEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [index](const MenuEntry& e) { return e.index == index; });
    return found == entries.end() ? nullptr : &*found;
}

MenuGroups::MenuGroups() { showOnly(0, 4); }

void MenuGroups::showOnly(int first, int last) {
    visible_.fill(false);
    for (int i = first; i <= last; ++i)
        visible_[i] = true;
}

void MenuGroups::ShowMainMenu(MenuGroup group) {
    if (group == current_)
        return;
    current_ = group;
    switch (group) {
    case MenuGroup::None:
        enlarged_ = MenuGroup::None;
        return;
    case MenuGroup::Dictionaries:
        enlarged_ = group;
        showOnly(0, 4);
        return;
    case MenuGroup::Appendices:
        enlarged_ = group;
        showOnly(10, 19);
        return;
    case MenuGroup::Tools:
        enlarged_ = group;
        showOnly(20, 24);
        return;
    case MenuGroup::Online:
        enlarged_ = group;
        showOnly(30, 35);
        return;
    case MenuGroup::Help:
        showOnly(40, 43);
        return;
    }
}

}  // namespace velundo
