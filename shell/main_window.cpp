// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

namespace velundo {

namespace {

constexpr int kSmallPicture = 1570;
constexpr int kLargePicture = 1920;

// Rows of the entry column, in twips: every group puts row r at the same place.
constexpr int kRowTop[10] = {120, 915, 1725, 2520, 3315, 4125, 4920, 5715, 6525, 7320};

struct PicturePlace {
    const char* name;
    const char* artwork;
    int left, top, width, height;
    const char* toolTip;
    std::optional<MenuGroup> group;   // shown as the pointer touches it; none on the exit picture
    bool grows;                       // enlarged while its group shows
};

constexpr PicturePlace kPictures[] = {
    {"Image1", ":/art/dictionary.svg", 360, 120, kSmallPicture, kSmallPicture, "字典",
     MenuGroup::Dictionaries, true},
    {"Image2", ":/art/appendix.svg", 360, 2205, kSmallPicture, kSmallPicture, "附录",
     MenuGroup::Appendices, true},
    {"Image3", ":/art/tools.svg", 360, 4275, kSmallPicture, kSmallPicture, "工具", MenuGroup::Tools, true},
    {"Image4", ":/art/online.svg", 360, 6240, kSmallPicture, kSmallPicture,
     "在线功能（需在联网的状态使用）", MenuGroup::Online, true},
    {"Image5", ":/art/exit.svg", 11040, 7320, 720, 720, "退出", std::nullopt, false},
    {"Image6", ":/art/help.svg", 9960, 7320, 840, 720, "帮助", MenuGroup::Help, false},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      endProgram_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("主"));
    setWindowTitle(QStringLiteral("Velundo V3.2"));
    resize(Px(kScreenWidthTwips), Px(kScreenHeightTwips));
    SetBackground(this);
    setMouseTracking(true);

    for (const PicturePlace& place : kPictures) {
        auto* picture = new PictureWidget(QString::fromUtf8(place.artwork), this);
        picture->setObjectName(QString::fromUtf8(place.name));
        picture->setToolTip(QString::fromUtf8(place.toolTip));
        picture->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
        if (!place.group) {   // the exit picture
            connect(picture, &PictureWidget::clicked, this, [] { QCoreApplication::quit(); });
            continue;
        }
        const MenuGroup group = *place.group;
        connect(picture, &PictureWidget::mouseMoved, this, [this, group] { ShowMainMenu(group); });
        if (place.grows)
            growingPictures_.push_back({group, picture});
    }

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(Px(2400) - 4, 0, 9, Px(8160));
    SetBackground(line, palette().color(QPalette::Mid));
    line->setMouseTracking(true);   // its moves reach the window as background moves

    for (int index = 0; index < kMenuEntryCount; ++index) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LblBtn%1").arg(index));
        if (const MenuEntry* entry = FindMenuEntry(index))
            label->setText(entry->caption);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(HeiTi(21.75));
        SetTextColour(label);
        SetBackground(label, kMenuLightBlue);
        label->setGeometry(TwipsRect(2880, kRowTop[index % 10], 4995, 495));
        label->setMouseTracking(true);
        label->installEventFilter(this);
        label->setProperty("index", index);
        entries_[index] = label;
    }

    applyGroups();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::ShowMainMenu(MenuGroup group) {
    groups_.ShowMainMenu(group);
    applyGroups();
}

void MainWindow::applyGroups() {
    for (const auto& [group, picture] : growingPictures_) {
        const int side = Px(groups_.isLarge(group) ? kLargePicture : kSmallPicture);
        if (picture->size() != QSize(side, side))
            picture->resize(side, side);
    }
    for (int index = 0; index < kMenuEntryCount; ++index)
        entries_[index]->setVisible(groups_.isVisible(index));
}

void MainWindow::highlight(int index) {
    for (QLabel* label : entries_)
        SetBackground(label, kMenuLightBlue);
    SetBackground(entries_[index], Qt::white);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The icon is for the window manager and the task bar, not part of the
    // menu: drawing it from its SVG at the sizes they ask for waits until the
    // menu is on the screen.
    if (!iconSet_) {
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/art/icon.svg"))); });
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // The pointer is over the background (or the dividing line).
    ShowMainMenu(MenuGroup::None);
    QWidget::mouseMoveEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QVariant index = watched->property("index");
    if (index.isValid() && event->type() == QEvent::MouseMove) {
        highlight(index.toInt());
        return true;
    }
    if (index.isValid() && event->type() == QEvent::MouseButtonPress) {
        dispatch(index.toInt());   // any button acts, at once
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::dispatch(int index) {
    const MenuEntry* entry = FindMenuEntry(index);
    if (!entry)
        return;
    std::unique_ptr<SubScreen> screen;
    switch (entry->kind) {
    case MenuEntry::Kind::Screen:
        screen.reset(CreateScreen(entry->screen, this));
        break;
    case MenuEntry::Kind::Viewer:
        screen.reset(CreateDocumentViewer(this, {quint16(entry->viewerNumber), 1}));
        break;
    case MenuEntry::Kind::Browser:
        openUrl_(QUrl(entry->address));
        return;
    case MenuEntry::Kind::Mail:
        openUrl_(QUrl(QStringLiteral("mailto:") + entry->address));
        return;
    }
    if (!screen)
        return;
    connect(screen.get(), &SubScreen::exited, this, &MainWindow::onScreenExited);
    screen->showModal();
}

void MainWindow::onScreenExited(ScreenExit how) {
    // After a return the menu is already there, under where the screen was.
    if (how == ScreenExit::Closed)
        endProgram_();
}

}  // namespace velundo
