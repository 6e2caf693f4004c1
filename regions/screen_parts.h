// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QWidget;

namespace velundo {

// Controls the identity number and postal code screens share, in the
// screens' look: blue 宋体 labels and frames, large centred input boxes.

// A frame with a blue caption; `rect` in twips.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, QRect rect);

// A blue label; `rect` in twips.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect rect);

// A one-line input box with a large centred 黑体 font; `rect` in twips.
QLineEdit* MakeInputBox(QWidget* parent, const QString& name, QRect rect);

// A list that accepts typing as well as choosing, offering `items`.
QComboBox* MakeChoiceList(QWidget* parent, const QString& name, const QStringList& items, QRect rect);

// The list of found record lines (tabs shown as column gaps). It shows the
// rows it is given as they are, with no item made for each, so that thousands
// of rows take no longer to show than a screenful.
QListView* MakeResultList(QWidget* parent, const QString& name, QRect rect);

// The borderless help text beside the controls.
QPlainTextEdit* MakeHelpText(QWidget* parent, const QString& text, QRect rect);

// Replaces the rows of `list`, made by MakeResultList, with `rows`.
void ShowRows(QListView* list, const QStringList& rows);

// A blue label whose words are separated by runs of spaces, each run filled
// by one of `fills` in order ("生成         个号码" holds the count list
// between 生成 and 个号码); it places the fills, and itself at `twips`.
QLabel* MakeGapLabel(QWidget* parent, const QString& name, const QString& text, QPoint twips,
                     const QList<QWidget*>& fills);

}  // namespace velundo
