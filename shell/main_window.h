// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/main_menu.h"

#include <QWidget>
#include <functional>

class QLabel;
class QUrl;

namespace velundo {

class PictureWidget;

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

    // Acts on the menu entry `index`, as a press on it does.
    void dispatch(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMainMenu(int group);
    void highlight(int index);
    void applyGroups();

    MenuGroups groups_;
    PictureWidget* pictures_[4];
    QLabel* entries_[kMenuEntryCount];
    std::function<void(const QUrl&)> openUrl_;
    bool iconSet_ = false;
};

}  // namespace velundo
