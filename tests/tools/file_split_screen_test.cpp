// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_testing.h"
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace velundo;
using namespace velundo::testing_tools;

namespace {

void WriteFile(const QString& path, qint64 length) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(length, 'x')), length);
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class FileSplitScreenTest : public QObject {
    Q_OBJECT
private:
    static void withScreen(const std::function<void(SubScreen*)>& checks) {
        WithScreen(CreateFileSplitScreen, checks);
    }

    template <typename T>
    static T* child(SubScreen* screen, const char* name) {
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

    static QStringList shownFiles(SubScreen* screen) {
        auto* files = child<QListView>(screen, "File2");
        QStringList names;
        for (int row = 0; row < files->model()->rowCount(); ++row)
            names.push_back(files->model()->index(row, 0).data().toString());
        return names;
    }

    // Shows the test folder in the file chooser, as a click in the folder
    // chooser does; its files are listed at once.
    void openFolder(SubScreen* screen) {
        auto* folders = child<QTreeView>(screen, "Dir2");
        auto* model = static_cast<QFileSystemModel*>(folders->model());
        folders->setCurrentIndex(model->index(dir_.path()));
        QCOMPARE(shownFiles(screen), Listing(dir_.path()));
    }

    void clickFile(SubScreen* screen, const QString& name) {
        auto* files = child<QListView>(screen, "File2");
        const int row = int(shownFiles(screen).indexOf(name));
        QVERIFY(row >= 0);
        const QModelIndex index = files->model()->index(row, 0);
        files->scrollTo(index);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(index).center());
        QCOMPARE(files->currentIndex(), index);
    }

    // A click on the option's caption.
    static void choose(SubScreen* screen, const char* option) {
        auto* button = child<QRadioButton>(screen, option);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height(), button->height() / 2));
    }

    SeenMessage clickSplit(SubScreen* screen) {
        return AnswerMessageBox([&] { QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton); });
    }

    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() {
        InstallFontSubstitutions();
    }

    void init() {
        for (const QString& name : Listing(dir_.path()))
            QFile::remove(dir_.filePath(name));
        WriteFile(dir_.filePath(QStringLiteral("short.txt")), 2047);
        WriteFile(dir_.filePath(QStringLiteral("small.txt")), 2048);
        WriteFile(dir_.filePath(QStringLiteral("data.zip")), 3000000);
    }

    void opensWithItsStartingState() {
        withScreen([](SubScreen* screen) {
            QCOMPARE(screen->windowTitle(), QStringLiteral("文件分割"));
            QVERIFY(child<QRadioButton>(screen, "Option3")->isChecked());
            QVERIFY(!child<QRadioButton>(screen, "Option2")->isChecked());
            auto* pieceSize = child<QComboBox>(screen, "Combo3");
            auto* pieceCount = child<QComboBox>(screen, "Combo2");
            QCOMPARE(pieceSize->currentText(), QStringLiteral("1410"));
            QCOMPARE(pieceSize->count(), 2);
            QCOMPARE(pieceCount->currentText(), QStringLiteral("2"));
            QCOMPARE(pieceCount->count(), 8);
            QVERIFY(pieceSize->isEnabled() && pieceCount->isEnabled() && pieceSize->isEditable());
            QCOMPARE(child<QPlainTextEdit>(screen, "Text8")->toPlainText(),
                     QStringLiteral("    合并时只须双击自合并文件即可完成合并,自合\n"
                                    "并文件是一个DOS批处理程序,所以合并文件时不需要\n"
                                    "本软件,甚至可以在没有WINDOWS的电脑的DOS下合并\n"
                                    "，最大限度减少目标盘空间占用，这也是本软件分割\n"
                                    "功能的一大特色。\n"));
            QVERIFY(child<QComboBox>(screen, "Drive2")->count() > 0);
            QCOMPARE(child<PictureWidget>(screen, "Image1")->toolTip(), QString());

            choose(screen, "Option2");
            QVERIFY(pieceCount->isEnabled() && !pieceSize->isEnabled());
            choose(screen, "Option3");
            QVERIFY(pieceSize->isEnabled() && !pieceCount->isEnabled());
        });
    }

    void showsTheChosenFilesSize() {
        withScreen([this](SubScreen* screen) {
            openFolder(screen);
            clickFile(screen, QStringLiteral("short.txt"));
            QCOMPARE(child<QLabel>(screen, "Label24")->text(), QStringLiteral("2KB"));
            clickFile(screen, QStringLiteral("small.txt"));
            QCOMPARE(child<QLabel>(screen, "Label24")->text(), QStringLiteral("3KB"));
        });
    }

    void splitsBySizeAndShowsTheReport() {
        withScreen([this](SubScreen* screen) {
            openFolder(screen);
            clickFile(screen, QStringLiteral("data.zip"));
            const SeenMessage seen = clickSplit(screen);
            QVERIFY(seen.shown);
            QCOMPARE(seen.text, QStringLiteral("分割完毕！"));
            QCOMPARE(seen.title, QStringLiteral("Velundo"));
            QVERIFY(child<QPlainTextEdit>(screen, "Text8")->toPlainText().startsWith(
                QStringLiteral("data.zip.BAT  <自合并文件> 约等于 0 K\n"
                               "data.zip.m1   <第1块>    1410K\n"
                               "data.zip.m2   <第2块>    1410K\n"
                               "data.zip.m3   <第3块>    109K\n\n分割完毕！")));
            const QStringList written{"data.zip",    "data.zip.bat", "data.zip.m1", "data.zip.m2",
                                      "data.zip.m3", "short.txt",    "small.txt"};
            QCOMPARE(Listing(dir_.path()), written);
            // The pieces show in the list at once, and the source stays chosen.
            QCOMPARE(shownFiles(screen), written);
            QCOMPARE(child<QListView>(screen, "File2")->currentIndex().data().toString(), QStringLiteral("data.zip"));
        });
    }

    void followsChangesToTheFolder() {
        withScreen([this](SubScreen* screen) {
            openFolder(screen);
            clickFile(screen, QStringLiteral("small.txt"));
            WriteFile(dir_.filePath(QStringLiteral("added.txt")), 10);
            QTRY_COMPARE_WITH_TIMEOUT(shownFiles(screen),
                                      (QStringList{"added.txt", "data.zip", "short.txt", "small.txt"}), 60000);
            QCOMPARE(child<QLabel>(screen, "Label24")->text(), QStringLiteral("3KB"));

            // The chosen file goes away: nothing is chosen any more.
            QFile::remove(dir_.filePath(QStringLiteral("small.txt")));
            QTRY_COMPARE_WITH_TIMEOUT(shownFiles(screen), (QStringList{"added.txt", "data.zip", "short.txt"}), 60000);
            QVERIFY(!child<QListView>(screen, "File2")->currentIndex().isValid());
            QCOMPARE(child<QLabel>(screen, "Label24")->text(), QString());
        });
    }

    void splitsByCount() {
        withScreen([this](SubScreen* screen) {
            openFolder(screen);
            clickFile(screen, QStringLiteral("data.zip"));
            choose(screen, "Option2");
            auto* count = child<QComboBox>(screen, "Combo2");
            count->lineEdit()->clear();
            QTest::keyClicks(count->lineEdit(), QStringLiteral("4"));
            QCOMPARE(clickSplit(screen).text, QStringLiteral("分割完毕！"));
            QVERIFY(child<QPlainTextEdit>(screen, "Text8")->toPlainText().startsWith(
                QStringLiteral("data.zip.BAT  <自合并文件>\ndata.zip.m1   <第1块>\n")));
            QCOMPARE(QFileInfo(dir_.filePath(QStringLiteral("data.zip.m4"))).size(), 750000);
        });
    }

    // The lists offer values but never complete what is typed: "14" is 14 KB.
    void takesTheTypedNumberAsItIs() {
        withScreen([this](SubScreen* screen) {
            openFolder(screen);
            clickFile(screen, QStringLiteral("data.zip"));
            auto* size = child<QComboBox>(screen, "Combo3");
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen));
            size->setFocus();
            size->lineEdit()->selectAll();
            QTest::keyClicks(size, QStringLiteral("14"));
            QCOMPARE(size->currentText(), QStringLiteral("14"));
            QCOMPARE(clickSplit(screen).text, QStringLiteral("分割完毕！"));
            QCOMPARE(QFileInfo(dir_.filePath(QStringLiteral("data.zip.m1"))).size(), 14 * 1024);
        });
    }

    void refusesAndWritesNothing() {
        withScreen([this](SubScreen* screen) {
            const QString introduction = child<QPlainTextEdit>(screen, "Text8")->toPlainText();
            openFolder(screen);

            SeenMessage seen = clickSplit(screen);   // no file chosen yet
            QVERIFY(seen.shown);
            QCOMPARE(seen.title, QStringLiteral("Velundo"));

            clickFile(screen, QStringLiteral("small.txt"));
            seen = clickSplit(screen);
            QCOMPARE(seen.title, QStringLiteral("指定的文件小于100KB"));
            QCOMPARE(seen.text, QStringLiteral("文件这么小根本就用不着分割！"));
            QCOMPARE(seen.icon, QMessageBox::Question);

            clickFile(screen, QStringLiteral("data.zip"));
            auto* size = child<QComboBox>(screen, "Combo3");
            size->lineEdit()->clear();
            QTest::keyClicks(size->lineEdit(), QStringLiteral(" 3000"));
            seen = clickSplit(screen);
            QCOMPARE(seen.title, QStringLiteral("指定的文件大小小于切分块的大小"));
            QCOMPARE(seen.text, QStringLiteral("文件总长度2929KB\n分割后每一块大小就要 3000KB\n你叫我怎么够分！"));

            for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("40000"), QString()}) {
                size->lineEdit()->clear();
                QTest::keyClicks(size->lineEdit(), typed);
                seen = clickSplit(screen);
                QVERIFY(seen.shown);
                QVERIFY2(seen.text.contains(QStringLiteral("32767")), qPrintable(seen.text));
            }
            QCOMPARE(Listing(dir_.path()), (QStringList{"data.zip", "short.txt", "small.txt"}));
            QCOMPARE(child<QPlainTextEdit>(screen, "Text8")->toPlainText(), introduction);
        });
    }
};

QTEST_MAIN(FileSplitScreenTest)
#include "file_split_screen_test.moc"
