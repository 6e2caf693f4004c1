// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

namespace velundo {

SubScreen* CreateScreen(ScreenId id, QWidget* owner) {
    switch (id) {
    case ScreenId::CharacterDictionary: return CreateCharacterScreen(owner);
    case ScreenId::Idioms: return CreateIdiomScreen(owner);
    case ScreenId::EnglishChinese: return CreateEnglishChineseScreen(owner);
    case ScreenId::ChineseEnglish: return CreateChineseEnglishScreen(owner);
    case ScreenId::ClassicalReadings: return CreateReadingsScreen(owner);
    case ScreenId::PeriodicTable: return CreatePeriodicTableScreen(owner);
    case ScreenId::FileSplit: return CreateFileSplitScreen(owner);
    case ScreenId::IncomeTax: return CreateIncomeTaxScreen(owner);
    case ScreenId::IdentityNumber: return CreateIdentityScreen(owner);
    case ScreenId::Minesweeper: return CreateMinesweeperScreen(owner);
    case ScreenId::PostalCodes: return CreatePostalScreen(owner);
    }
    return nullptr;
}

}  // namespace velundo
