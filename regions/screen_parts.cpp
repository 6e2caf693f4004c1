// SPDX-License-Identifier: GPL-3.0-or-later
#include "regions/screen_parts.h"

#include "shell/look.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <cmath>

namespace velundo {

namespace {

QRect FromTwips(QRect twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

// A label whose text has runs of spaces that other controls fill: it paints
// the words between the runs where the controls leave room for them.
class GapLabel : public QLabel {
public:
    GapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    QList<std::pair<QString, int>> words;   // each word and where it starts

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        for (const auto& [word, x] : words)
            painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, word);
    }
};

}  // namespace

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, QRect rect) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(FromTwips(rect));
    frame->setFont(SongTi(10.5));
    SetTextColour(frame);
    return frame;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(FromTwips(rect));
    label->setFont(SongTi(10.5));
    SetTextColour(label);
    return label;
}

QLineEdit* MakeInputBox(QWidget* parent, const QString& name, QRect rect) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(FromTwips(rect));
    box->setFont(HeiTi(14));
    box->setAlignment(Qt::AlignCenter);
    SetTextColour(box);
    return box;
}

QComboBox* MakeChoiceList(QWidget* parent, const QString& name, const QStringList& items, QRect rect) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(FromTwips(rect));
    list->setFont(SongTi(10.5));
    list->setEditable(true);
    // Typing chooses; it never adds items to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(items);
    list->setMaxVisibleItems(16);
    SetTextColour(list);
    return list;
}

QListView* MakeResultList(QWidget* parent, const QString& name, QRect rect) {
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setGeometry(FromTwips(rect));
    list->setFont(SongTi(10.5));
    list->setModel(new QStringListModel(list));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);   // rows are read, not edited
    list->setUniformItemSizes(true);   // thousands of rows stay quick
    SetTextColour(list);
    return list;
}

QPlainTextEdit* MakeHelpText(QWidget* parent, const QString& text, QRect rect) {
    auto* help = new QPlainTextEdit(text + QStringLiteral("\n"), parent);
    help->setObjectName(QStringLiteral("Text9"));
    help->setGeometry(FromTwips(rect));
    help->setFont(SongTi(12));
    help->setFrameStyle(QFrame::NoFrame);
    help->setReadOnly(true);
    help->setFocusPolicy(Qt::NoFocus);
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBoxBackground(help, kScreenBackground);
    SetTextColour(help);
    return help;
}

void ShowRows(QListView* list, const QStringList& rows) {
    static_cast<QStringListModel*>(list->model())->setStringList(rows);
}

QLabel* MakeGapLabel(QWidget* parent, const QString& name, const QString& text, QPoint twips,
                     const QList<QWidget*>& fills) {
    auto* label = new GapLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SongTi(10.5));
    SetTextColour(label);
    const QFontMetricsF metrics(label->font());
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QPoint origin(Px(twips.x()), Px(twips.y()));
    int x = 0;
    int height = int(std::ceil(metrics.height()));
    for (int i = 0; i < words.size(); ++i) {
        label->words.append({words[i], x});
        x += int(std::ceil(metrics.horizontalAdvance(words[i])));
        if (i < fills.size() && i + 1 < words.size()) {
            fills[i]->move(origin.x() + x + 3, origin.y());
            fills[i]->raise();
            x += fills[i]->width() + 6;
            height = std::max(height, fills[i]->height());
        }
    }
    label->setGeometry(origin.x(), origin.y(), x + 2, height);
    return label;
}

}  // namespace velundo
