// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/main_menu.h"

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QUrl;

namespace velundo {

class PictureWidget;
enum class ScreenExit;

// The start-up window 主 and the program's only menu: four group pictures and
// a help picture on the left choose the group of entries shown on the right
// as the pointer touches them; pressing any mouse button on an entry acts.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    const MenuGroups& groups() const { return groups_; }

    // How web pages and mail messages are opened (the desktop's default
    // programs). Tests replace it.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { openUrl_ = std::move(opener); }

    // What ends the program when a screen is closed other than by its return
    // control. Tests replace it.
    void setProgramEnder(std::function<void()> ender) { endProgram_ = std::move(ender); }

    // Acts on the menu entry `index`, as a press on it does.
    void dispatch(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMainMenu(MenuGroup group);
    void highlight(int index);
    void applyGroups();
    void onScreenExited(ScreenExit how);

    MenuGroups groups_;
    std::vector<std::pair<MenuGroup, PictureWidget*>> growingPictures_;
    QLabel* entries_[kMenuEntryCount];
    std::function<void(const QUrl&)> openUrl_;
    std::function<void()> endProgram_;
    bool iconSet_ = false;
};

}  // namespace velundo
