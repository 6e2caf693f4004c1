// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "tests/shell/screen_exit_spy.h"
#include "texts/document_viewer_screen.h"
#include "texts/string_store.h"
#include "texts/viewer_request.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace velundo;

namespace {

QString LongDocument() {
    QString text = QStringLiteral("\r\n\t\t测试文档\r\n");
    for (int i = 1; i <= 200; ++i)
        text += QStringLiteral("第%1行\t甲\t乙\t一条很长的行").arg(i) + QString(60, u'长') + QStringLiteral("\r\n");
    return text;
}

QString Shown(const QString& stored) {
    return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

class DocumentViewerScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }

    // The whole text shows from its first line; it scrolls vertically, wraps
    // long lines, and typed text is gone when the document opens again.
    void showsTheWholeTextFromItsFirstLine() {
        const QString document = LongDocument();
        ScopedResourceStore store({{415, document}});
        QWidget owner;
        owner.show();

        for (int opening = 0; opening < 2; ++opening) {
            std::unique_ptr<SubScreen> viewer(new DocumentViewerScreen(&owner, {415, 1}));
            test::ScreenExitSpy exits(viewer.get());
            bool checked = false;
            QTimer::singleShot(0, viewer.get(), [&] {
                // Leave the modal loop even when a check fails.
                const auto leave = qScopeGuard([&] { viewer->returnToMenu(); });
                auto* text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("显示文本"));
                QVERIFY(text);
                QCOMPARE(text->toPlainText(), Shown(document));
                QCOMPARE(text->textCursor().position(), 0);
                QCOMPARE(text->verticalScrollBar()->value(), 0);
                QVERIFY(text->verticalScrollBar()->maximum() > 0);
                QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                QVERIFY(exits.isEmpty());
                QCOMPARE(viewer->focusWidget(), text);
                QTest::keyClicks(text, QStringLiteral("typed"));
                QVERIFY(text->toPlainText().startsWith(QStringLiteral("typed")));
                auto* back = viewer->findChild<PictureWidget*>(QStringLiteral("Image1"));
                QVERIFY(back);
                QCOMPARE(back->toolTip(), QStringLiteral("返回"));
                QTest::mouseClick(back, Qt::LeftButton);
                checked = true;
            });
            viewer->showModal();
            QVERIFY(checked);
            QCOMPARE(exits.reported(), test::kReturnedOnce);
        }
    }

    void joinsConsecutiveTexts() {
        ScopedResourceStore store({{403, QStringLiteral("a\r\n")}, {404, QStringLiteral("b")}});
        QCOMPARE(LoadDocument({403, 2}), QStringLiteral("a\r\nb"));
        QCOMPARE(LoadDocument({403, 1}), QStringLiteral("a\r\n"));
    }
};

QTEST_MAIN(DocumentViewerScreenTest)
#include "document_viewer_screen_test.moc"
