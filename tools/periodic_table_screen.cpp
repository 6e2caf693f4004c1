// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"
#include "tools/periodic_table.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace velundo {

namespace {

// Cell grid, in twips.
constexpr int kCellWidth = 630;
constexpr int kCellHeight = 405;
constexpr int kRowPitch = 360;
constexpr int kTableLeft = 375;
constexpr int kTableTop = 120;
constexpr int kGapAboveSeries = 240;   // between period 7 and the lanthanide row

const QColor kSolidColour(192, 192, 255);
const QColor kGasColour(255, 255, 0);
const QColor kLiquidColour(128, 255, 255);
const QColor kArtificialColour(128, 128, 128);

QColor StateColour(ElementState state) {
    switch (state) {
    case ElementState::Gas: return kGasColour;
    case ElementState::Liquid: return kLiquidColour;
    case ElementState::Artificial: return kArtificialColour;
    case ElementState::Solid: break;
    }
    return kSolidColour;
}

int RowTop(int row) {
    return kTableTop + (row - 1) * kRowPitch + (row >= 8 ? kGapAboveSeries : 0);
}

int ColumnLeft(int column) { return kTableLeft + (column - 1) * kCellWidth; }

// 元素周期: the periodic table; pointing at an element's cell shows its facts.
class PeriodicTableScreen : public SubScreen {
public:
    explicit PeriodicTableScreen(QWidget* owner);

protected:
    void activate() override { factBoxes_[0]->setFocus(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addCell(int index, const QString& caption, const QColor& colour, const QRect& twips);
    void addFactBox(int number, const QString& caption, int left, int top);
    void showElement(const QString& caption);

    // The fact boxes at their number − 1 (see addFactBox), in the order showElement fills.
    std::array<QLineEdit*, 8> factBoxes_{};
};

PeriodicTableScreen::PeriodicTableScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("元素周期"));

    auto* title = new QLabel(QStringLiteral("元素周期表"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(HeiTi(22));
    SetTextColour(title);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(TwipsRect(ColumnLeft(3), RowTop(1) + 120, 10 * kCellWidth, 2 * kRowPitch));

    for (const ElementCell& cell : ElementCells()) {
        addCell(cell.index, cell.symbol, StateColour(cell.state),
                QRect(ColumnLeft(cell.column), RowTop(cell.row), kCellWidth, kCellHeight));
    }
    // The empty cell before the lanthanide row, and the legend below the table.
    addCell(0, QString(), kScreenBackground, QRect(ColumnLeft(3), RowTop(8), kCellWidth, kCellHeight));
    const std::array<std::pair<QString, QColor>, 4> legend{{
        {QStringLiteral("固体元素"), kSolidColour},
        {QStringLiteral("气体元素"), kGasColour},
        {QStringLiteral("液体元素"), kLiquidColour},
        {QStringLiteral("人造元素"), kArtificialColour},
    }};
    for (int i = 0; i < 4; ++i) {
        addCell(119 + i, legend[size_t(i)].first, legend[size_t(i)].second,
                QRect(ColumnLeft(1), RowTop(8) + i * kRowPitch, 2 * kCellWidth, kCellHeight));
    }

    const int factsTop = RowTop(8) + 4 * kRowPitch + 360;
    addFactBox(1, QStringLiteral("元素英文名："), ColumnLeft(1), factsTop);
    addFactBox(2, QStringLiteral("元素中文名："), ColumnLeft(1), factsTop + 480);
    addFactBox(3, QStringLiteral("原子序数："), ColumnLeft(1), factsTop + 960);
    addFactBox(4, QStringLiteral("原子量："), ColumnLeft(1), factsTop + 1440);
    addFactBox(6, QStringLiteral("价电子："), ColumnLeft(9), factsTop);
    addFactBox(5, QStringLiteral("核外电子排布："), ColumnLeft(9), factsTop + 480);
    addFactBox(7, QStringLiteral("熔点："), ColumnLeft(9), factsTop + 960);
    addFactBox(8, QStringLiteral("沸点："), ColumnLeft(9), factsTop + 1440);

    PictureWidget* back = MakeReturnPicture(this);
    back->setGeometry(TwipsRect(10560, 6720, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

QLabel* PeriodicTableScreen::addCell(int index, const QString& caption, const QColor& colour,
                                     const QRect& twips) {
    auto* cell = new QLabel(caption, this);
    cell->setObjectName(QStringLiteral("YS%1").arg(index));
    cell->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setFont(caption.size() > 2 ? SongTi(9) : HeiTi(10));
    SetBackground(cell, colour);
    cell->setMouseTracking(true);
    cell->installEventFilter(this);
    return cell;
}

void PeriodicTableScreen::addFactBox(int number, const QString& caption, int left, int top) {
    auto* label = new QLabel(caption, this);
    label->setFont(SongTi(11));
    SetTextColour(label);
    label->setGeometry(TwipsRect(left, top, 1800, 360));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(number));
    box->setFont(SongTi(11));
    SetTextColour(box);
    box->setGeometry(TwipsRect(left + 1860, top, 3000, 360));
    factBoxes_[size_t(number - 1)] = box;
}

bool PeriodicTableScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto* cell = qobject_cast<QLabel*>(watched))
            showElement(cell->text());
    }
    return SubScreen::eventFilter(watched, event);
}

void PeriodicTableScreen::showElement(const QString& caption) {
    const std::optional<QString> record = FindElement(caption);
    if (!record)
        return;   // legend and empty cells: the boxes keep what they show
    const ElementFields fields = SplitElementRecord(*record);
    const std::array<const QString*, 8> shown{
        &fields.englishName, &fields.chineseName,        &fields.atomicNumber, &fields.atomicMass,
        &fields.shells,      &fields.outerConfiguration, &fields.meltingPoint, &fields.boilingPoint};
    for (size_t i = 0; i < factBoxes_.size(); ++i)
        factBoxes_[i]->setText(*shown[i]);
}

}  // namespace

SubScreen* CreatePeriodicTableScreen(QWidget* owner) { return new PeriodicTableScreen(owner); }

}  // namespace velundo
