// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/look.h"
#include "shell/picture_widget.h"
#include "shell/screens.h"
#include "shell/sub_screen.h"
#include "shell/twips.h"
#include "texts/text_rules.h"
#include "tools/file_split.h"
#include "tools/split_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTimer>
#include <QTreeView>

namespace velundo {

namespace {

// How long the folder must stay unchanged before its list is read again.
constexpr int kRelistDelayMs = 200;

// The mounted file systems stand for the drives, by their mount points.
QStringList DriveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots.push_back(volume.rootPath());
    }
    roots.sort();
    if (roots.isEmpty())
        roots.push_back(QDir::rootPath());
    return roots;
}

QMessageBox::Icon OutcomeIcon(const SplitOutcome& outcome) {
    switch (outcome.result) {
    case SplitOutcome::Result::Done: return QMessageBox::NoIcon;
    case SplitOutcome::Result::Failed: return QMessageBox::Critical;
    case SplitOutcome::Result::Refused: break;
    }
    // A file too small to split, or smaller than one piece: a question, as
    // the user may have meant another file or size.
    const bool doubtful = outcome.refusal == SplitRefusal::SourceTooSmall
                          || outcome.refusal == SplitRefusal::PieceLargerThanSource;
    return doubtful ? QMessageBox::Question : QMessageBox::Information;
}

// 文件分割: choose a file, then cut it into pieces of a size or into a number
// of pieces, with a merge file beside them.
class FileSplitScreen : public SubScreen {
public:
    explicit FileSplitScreen(QWidget* owner);

protected:
    void activate() override;

private:
    void buildChoosers();
    void buildSettings();
    QComboBox* addNumberList(QWidget* frame, const QString& name, const QStringList& items,
                             const QString& text, int top, const QString& unit, const QString& labelName,
                             const QString& unitName, const QString& caption);

    void showDrive(const QString& root);
    void onDriveChosen(int row);
    void showFolder(const QString& folder);
    void listFiles();
    void showFileSize(const QModelIndex& index);
    QString chosenFileName() const;
    void onSplitClicked();
    void say(QMessageBox::Icon icon, const QString& title, const QString& text);

    QComboBox* drive_ = nullptr;
    QTreeView* folders_ = nullptr;
    QListView* files_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
    QStringListModel* fileNames_ = nullptr;
    QFileSystemWatcher* folderWatcher_ = nullptr;
    QLabel* fileSize_ = nullptr;
    QRadioButton* bySize_ = nullptr;
    QRadioButton* byCount_ = nullptr;
    QComboBox* pieceSize_ = nullptr;
    QComboBox* pieceCount_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QTimer* relistTimer_ = nullptr;
    bool splitting_ = false;
    QString currentDrive_;
    QString currentFolder_;
};

FileSplitScreen::FileSplitScreen(QWidget* owner) : SubScreen(owner) {
    setObjectName(QStringLiteral("文件分割"));
    setWindowTitle(QStringLiteral("文件分割"));
    buildChoosers();
    buildSettings();

    PictureWidget* back = MakeReturnPicture(this, QString());
    back->setGeometry(TwipsRect(10560, 6840, 1200, 1080));
    connect(back, &PictureWidget::clicked, this, &SubScreen::returnToMenu);
}

void FileSplitScreen::buildChoosers() {
    auto* frame = new QGroupBox(QStringLiteral("文件分割"), this);
    frame->setGeometry(TwipsRect(240, 120, 5400, 7200));
    frame->setFont(SongTi(10.5));
    SetTextColour(frame);

    auto* prompt = new QLabel(QStringLiteral("请选择需要分割的文件："), frame);
    prompt->setObjectName(QStringLiteral("Label17"));
    prompt->setGeometry(TwipsRect(180, 360, 4800, 300));
    SetTextColour(prompt);

    drive_ = new QComboBox(frame);
    drive_->setObjectName(QStringLiteral("Drive2"));
    drive_->setGeometry(TwipsRect(180, 720, 5040, 360));
    drive_->addItems(DriveRoots());
    connect(drive_, &QComboBox::activated, this, &FileSplitScreen::onDriveChosen);

    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel_->setRootPath(QString());
    folders_ = new QTreeView(frame);
    folders_->setObjectName(QStringLiteral("Dir2"));
    folders_->setGeometry(TwipsRect(180, 1140, 5040, 2700));
    folders_->setModel(folderModel_);
    for (int column = 1; column < folderModel_->columnCount(); ++column)
        folders_->hideColumn(column);
    folders_->header()->hide();
    // Folders load in the background: bring the current one into view once
    // its parents are there.
    connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this] {
        if (folders_->currentIndex().isValid())
            folders_->scrollTo(folders_->currentIndex());
    });
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    showFolder(folderModel_->filePath(current));
            });

    // The file list is read at once, not in the background, so it is whole
    // as soon as it shows; the watcher reads it again when the folder changes.
    fileNames_ = new QStringListModel(this);
    files_ = new QListView(frame);
    files_->setObjectName(QStringLiteral("File2"));
    files_->setGeometry(TwipsRect(180, 3900, 5040, 2640));
    files_->setModel(fileNames_);
    files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(files_, &QListView::clicked, this, &FileSplitScreen::showFileSize);
    // A burst of changes from outside (or a split's own files) is read once
    // it has settled; a split lists the folder itself when it ends.
    folderWatcher_ = new QFileSystemWatcher(this);
    relistTimer_ = new QTimer(this);
    relistTimer_->setSingleShot(true);
    relistTimer_->setInterval(kRelistDelayMs);
    connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, relistTimer_, qOverload<>(&QTimer::start));
    connect(relistTimer_, &QTimer::timeout, this, [this] {
        if (!splitting_)
            listFiles();
    });

    auto* sizeCaption = new QLabel(QStringLiteral("文件大小为："), frame);
    sizeCaption->setObjectName(QStringLiteral("Label23"));
    sizeCaption->setGeometry(TwipsRect(180, 6660, 1500, 360));
    SetTextColour(sizeCaption);
    fileSize_ = new QLabel(frame);
    fileSize_->setObjectName(QStringLiteral("Label24"));
    fileSize_->setGeometry(TwipsRect(1680, 6660, 3000, 360));
    SetTextColour(fileSize_);
}

void FileSplitScreen::buildSettings() {
    auto* frame = new QGroupBox(QStringLiteral("分割设置"), this);
    frame->setGeometry(TwipsRect(5880, 120, 5985, 2880));
    frame->setFont(SongTi(10.5));
    SetTextColour(frame);

    bySize_ = new QRadioButton(QStringLiteral("按大小分"), frame);
    bySize_->setObjectName(QStringLiteral("Option3"));
    bySize_->setGeometry(TwipsRect(240, 360, 2400, 360));
    bySize_->setChecked(true);
    byCount_ = new QRadioButton(QStringLiteral("按块数分"), frame);
    byCount_->setObjectName(QStringLiteral("Option2"));
    byCount_->setGeometry(TwipsRect(3000, 360, 2400, 360));
    SetTextColour(bySize_);
    SetTextColour(byCount_);

    pieceSize_ = addNumberList(frame, QStringLiteral("Combo3"), {QStringLiteral("1024"), QStringLiteral("1410")},
                               QStringLiteral("1410"), 960, QStringLiteral("K"), QStringLiteral("Label20"),
                               QStringLiteral("Label21"), QStringLiteral("分割后每一份大小为:"));
    pieceCount_ = addNumberList(frame, QStringLiteral("Combo2"),
                                {"2", "3", "4", "5", "6", "7", "8", "9"}, QStringLiteral("2"), 1860,
                                QStringLiteral("份"), QStringLiteral("Label19"), QStringLiteral("Label22"),
                                QStringLiteral("平均分成多少份："));
    connect(bySize_, &QRadioButton::clicked, this, [this] {
        pieceSize_->setEnabled(true);
        pieceCount_->setEnabled(false);
    });
    connect(byCount_, &QRadioButton::clicked, this, [this] {
        pieceCount_->setEnabled(true);
        pieceSize_->setEnabled(false);
    });

    auto* splitButton = new QPushButton(QStringLiteral("分割"), this);
    splitButton->setObjectName(QStringLiteral("Command3"));
    splitButton->setGeometry(TwipsRect(7800, 3120, 2040, 480));
    splitButton->setFont(HeiTi(12));
    splitButton->setAutoDefault(false);
    connect(splitButton, &QPushButton::clicked, this, &FileSplitScreen::onSplitClicked);

    auto* output = new QGroupBox(QStringLiteral("分割后的输出文件是："), this);
    output->setGeometry(TwipsRect(5880, 3720, 5985, 3000));
    output->setFont(SongTi(10.5));
    SetTextColour(output);
    report_ = new QPlainTextEdit(output);
    report_->setObjectName(QStringLiteral("Text8"));
    report_->setGeometry(TwipsRect(120, 360, 5745, 2520));
    report_->setReadOnly(true);
    report_->setFont(SongTi(10.5));
    SetTextColour(report_);
}

QComboBox* FileSplitScreen::addNumberList(QWidget* frame, const QString& name, const QStringList& items,
                                          const QString& text, int top, const QString& unit,
                                          const QString& labelName, const QString& unitName,
                                          const QString& caption) {
    auto* label = new QLabel(caption + QStringLiteral("\n(可直接用键盘输入数字)"), frame);
    label->setObjectName(labelName);
    label->setGeometry(TwipsRect(240, top, 3300, 720));
    SetTextColour(label);

    auto* list = new QComboBox(frame);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);   // what is typed is the number: "14" stays 14
    list->addItems(items);
    list->setCurrentText(text);
    list->setGeometry(TwipsRect(3600, top + 180, 1500, 360));

    auto* unitLabel = new QLabel(unit, frame);
    unitLabel->setObjectName(unitName);
    unitLabel->setGeometry(TwipsRect(5160, top + 180, 600, 360));
    SetTextColour(unitLabel);
    return list;
}

void FileSplitScreen::activate() {
    report_->setPlainText(ToLineFeeds(SplitIntroduction()));
    // Start in the user's home folder, on the drive that holds it.
    const QString home = QDir::homePath();
    const QString homeDrive = QStorageInfo(home).rootPath();
    const int row = drive_->findText(homeDrive);
    drive_->setCurrentIndex(row < 0 ? 0 : row);
    showDrive(drive_->currentText());
    if (home.startsWith(drive_->currentText()))
        folders_->setCurrentIndex(folderModel_->index(home));
    drive_->setFocus();
}

void FileSplitScreen::onDriveChosen(int row) {
    const QString root = drive_->itemText(row);
    if (!QDir(root).isReadable()) {
        say(QMessageBox::Critical, QStringLiteral("错误"), QStringLiteral("驱动器没有准备好"));
        // Back to the drive that was showing.
        drive_->setCurrentIndex(std::max(0, drive_->findText(currentDrive_)));
        return;
    }
    showDrive(root);
}

void FileSplitScreen::showDrive(const QString& root) {
    currentDrive_ = root;
    const QModelIndex rootIndex = folderModel_->index(root);
    folders_->setRootIndex(rootIndex);
    // The drive's root folder itself is the current folder until one is picked.
    folders_->setCurrentIndex(QModelIndex());
    showFolder(root);
}

void FileSplitScreen::showFolder(const QString& folder) {
    if (!currentFolder_.isEmpty())
        folderWatcher_->removePath(currentFolder_);
    currentFolder_ = folder;
    folderWatcher_->addPath(folder);
    fileNames_->setStringList({});   // a file of the last folder stays behind
    listFiles();
}

// Reads the current folder's file names again, keeping the chosen file
// chosen while it is there.
void FileSplitScreen::listFiles() {
    const QString chosen = chosenFileName();
    fileNames_->setStringList(QDir(currentFolder_).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                                             QDir::Name | QDir::IgnoreCase | QDir::LocaleAware));
    const int row = chosen.isEmpty() ? -1 : int(fileNames_->stringList().indexOf(chosen));
    if (row < 0) {
        files_->setCurrentIndex(QModelIndex());
        fileSize_->clear();
        return;
    }
    files_->setCurrentIndex(fileNames_->index(row));
    showFileSize(files_->currentIndex());
}

void FileSplitScreen::showFileSize(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const qint64 length = QFileInfo(JoinSourcePath(currentFolder_, index.data().toString())).size();
    fileSize_->setText(QString::number(length / 1024 + 1) + QStringLiteral("KB"));
}

QString FileSplitScreen::chosenFileName() const {
    const QModelIndex chosen = files_->currentIndex();
    if (!chosen.isValid() || !files_->selectionModel()->isSelected(chosen))
        return {};
    return chosen.data().toString();
}

void FileSplitScreen::onSplitClicked() {
    const QString chosen = chosenFileName();
    if (chosen.isEmpty()) {
        say(QMessageBox::Information, QStringLiteral("Velundo"),
            QStringLiteral("请先在文件列表中选择需要分割的文件。"));
        return;
    }
    const QString source = JoinSourcePath(currentFolder_, chosen);
    const bool bySize = bySize_->isChecked();
    QComboBox* list = bySize ? pieceSize_ : pieceCount_;
    const std::optional<int> number = ParsePieceNumber(list->currentText());
    if (!number) {
        say(QMessageBox::Information, QStringLiteral("Velundo"),
            (bySize ? QStringLiteral("分割后每一份的大小必须是1到%1之间的整数（单位K）。")
                    : QStringLiteral("平均分成的份数必须是1到%1之间的整数。"))
                .arg(kLargestPieceNumber));
        list->setFocus();
        return;
    }

    // Long splits show their progress and can be cancelled.
    QProgressDialog progress(QStringLiteral("正在分割%1……").arg(StripPath(source)), QStringLiteral("取消"), 0,
                             1000, this);
    progress.setWindowTitle(QStringLiteral("Velundo"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    // The dialog runs the event loop on each new value: only per mille steps reach it.
    const SplitProgress showProgress = [&progress](qint64 copied, qint64 total) {
        const int perMille = int(copied * 1000 / std::max<qint64>(total, 1));
        if (perMille != progress.value())
            progress.setValue(perMille);
        return !progress.wasCanceled();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    splitting_ = true;
    const SplitOutcome outcome =
        bySize ? SplitBySize(source, *number, showProgress) : SplitByCount(source, *number, showProgress);
    splitting_ = false;
    relistTimer_->stop();
    QApplication::restoreOverrideCursor();
    progress.reset();

    if (outcome.result == SplitOutcome::Result::Done)
        report_->setPlainText(ToLineFeeds(ShownReport(SplitOutcomeReport(outcome))));
    listFiles();
    const SplitMessage message = SplitOutcomeMessage(outcome, list->currentText());
    say(OutcomeIcon(outcome), message.heading.isEmpty() ? QStringLiteral("Velundo") : message.heading,
        message.lines.join(u'\n'));
}

void FileSplitScreen::say(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, ToLineFeeds(text), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("SplitMessage"));
    box.exec();
}

}  // namespace

SubScreen* CreateFileSplitScreen(QWidget* owner) { return new FileSplitScreen(owner); }

}  // namespace velundo
