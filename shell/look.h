// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace velundo {

inline const QColor kScreenBackground(255, 192, 192);
inline const QColor kTextBlue(0, 0, 255);
inline const QColor kMenuLightBlue(192, 192, 255);

// Lets the family names 宋体 and 黑体 resolve to installed CJK serif and sans
// faces. Call once after the application object exists.
void InstallFontSubstitutions();

QFont SongTi(double points);   // 宋体
QFont HeiTi(double points);    // 黑体

// Gives a window or label `widget` the background `colour`.
void SetBackground(QWidget* widget, const QColor& colour = kScreenBackground);

// Gives a text box or list `widget` the background `colour`.
void SetBoxBackground(QWidget* widget, const QColor& colour);

// Gives `widget` text colour `colour` (for labels, frame captions, input text).
void SetTextColour(QWidget* widget, const QColor& colour = kTextBlue);

}  // namespace velundo
