// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace velundo {

// Screens are laid out in twips; 15 twips make one device-independent pixel
// and Qt's own high-DPI scaling does the rest.
constexpr int Px(int twips) { return (twips + 7) / 15; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Every window is designed at this size.
inline constexpr int kScreenWidthTwips = 12105;
inline constexpr int kScreenHeightTwips = 8190;

}  // namespace velundo
