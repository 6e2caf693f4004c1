// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/main_menu.h"
#include "texts/viewer_request.h"

class QWidget;

namespace velundo {

class SubScreen;

// Each screen is made afresh for every opening, owned by the caller. A screen
// that is not built yet gives nullptr and its menu entry does nothing.
SubScreen* CreateScreen(ScreenId id, QWidget* owner);

// Made by each subsystem (in its own folder).
SubScreen* CreateCharacterScreen(QWidget* owner);        // chardict: 汉字字典
SubScreen* CreateIdiomScreen(QWidget* owner);            // idioms: 成语词典
SubScreen* CreateReadingsScreen(QWidget* owner);         // idioms: 传统国学
SubScreen* CreateEnglishChineseScreen(QWidget* owner);   // words: 英汉词典
SubScreen* CreateChineseEnglishScreen(QWidget* owner);   // words: 汉英词典
SubScreen* CreatePeriodicTableScreen(QWidget* owner);    // tools: 元素周期
SubScreen* CreateFileSplitScreen(QWidget* owner);        // tools: 文件分割
SubScreen* CreateIncomeTaxScreen(QWidget* owner);        // tools: 计算个税
SubScreen* CreateMinesweeperScreen(QWidget* owner);      // tools/minesweeper: 扫雷助手
SubScreen* CreateIdentityScreen(QWidget* owner);         // regions: 身份证
SubScreen* CreatePostalScreen(QWidget* owner);           // regions: 邮政编码
SubScreen* CreateDocumentViewer(QWidget* owner, ViewerRequest document);   // texts: 显示

}  // namespace velundo
