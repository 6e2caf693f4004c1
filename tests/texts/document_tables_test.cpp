// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the real documents, drawn as the viewer draws them: every row
// fits on one line, and the cells of a table start at no more places than a
// row has cells (a cell pushed one tab stop too far would add a place).

#include "shell/look.h"
#include "shell/sub_screen.h"
#include "texts/catalogue.h"
#include "texts/document_viewer_screen.h"
#include "texts/embedded_texts.h"
#include "texts/string_store.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>
#include <set>

using namespace velundo;

namespace {

struct DrawnRow {
    bool fits = false;
    std::set<int> cellStarts;   // in half pixels
    int cells = 0;
};

// Lays out one line with the viewer's font, tab stops and width.
DrawnRow Draw(const QString& line, const QPlainTextEdit& box) {
    QTextLayout layout(line, box.font());
    QTextOption option;
    option.setTabStopDistance(box.tabStopDistance());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine drawn = layout.createLine();
    drawn.setLineWidth(box.viewport()->width() - 2 * box.document()->documentMargin());
    layout.endLayout();

    DrawnRow row;
    row.fits = drawn.textLength() == line.size();
    int start = 0;
    for (const QString& cell : line.split(u'\t')) {
        if (!cell.isEmpty()) {
            row.cellStarts.insert(qRound(2 * drawn.cursorToX(start)));
            ++row.cells;
        }
        start += cell.size() + 1;
    }
    return row;
}

}  // namespace

class DocumentTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
        InstallEmbeddedTexts();
    }

    void tablesLineUp_data() {
        QTest::addColumn<int>("number");
        for (int number : catalogue::kDocuments)
            QTest::newRow(qPrintable(QString::number(number))) << number;
    }

    void tablesLineUp() {
        QFETCH(int, number);
        QVERIFY(HasResourceText(number));
        QWidget owner;
        DocumentViewerScreen viewer(&owner, {quint16(number), 1});
        viewer.show();
        auto* box = viewer.findChild<QPlainTextEdit*>(QStringLiteral("显示文本"));
        QVERIFY(box);

        // A table row holds a TAB after some text; a table is a run of rows.
        static const QRegularExpression kTableRow(QStringLiteral("[^\\t]\\t"));
        const QStringList lines = LoadResourceText(number).split(QStringLiteral("\r\n"));
        std::set<int> starts;
        int widest = 0;
        int tables = 0;
        for (int i = 0; i <= lines.size(); ++i) {
            if (i < lines.size() && lines[i].contains(kTableRow)) {
                const DrawnRow row = Draw(lines[i], *box);
                QVERIFY2(row.fits, qPrintable(QStringLiteral("line %1 wraps: %2").arg(i + 1).arg(lines[i])));
                starts.insert(row.cellStarts.begin(), row.cellStarts.end());
                widest = std::max(widest, row.cells);
                continue;
            }
            if (widest > 0) {
                ++tables;
                QVERIFY2(int(starts.size()) <= widest,
                         qPrintable(QStringLiteral("the table ending before line %1 has cells at %2 places "
                                                   "but rows of at most %3 cells")
                                        .arg(i + 1).arg(starts.size()).arg(widest)));
            }
            starts.clear();
            widest = 0;
        }
        if (number != catalogue::kUserGuide)
            QVERIFY(tables > 0);
        viewer.returnToMenu();
    }
};

QTEST_MAIN(DocumentTablesTest)
#include "document_tables_test.moc"
