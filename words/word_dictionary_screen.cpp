// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_dictionary_screen.h"

#include "shell/look.h"
#include "shell/twips.h"
#include "texts/catalogue.h"
#include "texts/string_store.h"
#include "texts/text_rules.h"
#include "words/word_entry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTextDocument>

namespace velundo {

WordDictionaryScreen::WordDictionaryScreen(QWidget* owner, WordDictionaryKind kind)
    : SubScreen(owner),
      kind_(std::move(kind)),
      searchBox_(new QLineEdit(this)),
      listedWordsView_(new QListView(this)),
      listedWords_(new QStringListModel(this)),
      entryBox_(new QPlainTextEdit(this)) {
    setObjectName(kind_.caption);
    setWindowTitle(kind_.caption);

    // The frame lies under the controls rather than holding them, so that its
    // blue caption colour does not pass to the list and the entry box.
    auto* frame = new QGroupBox(kind_.caption, this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(TwipsRect(0, 0, 11895, 7935));
    SetTextColour(frame);
    frame->lower();

    auto* prompt = new QLabel(kind_.prompt, this);
    prompt->setObjectName(QStringLiteral("Label4"));
    prompt->setGeometry(TwipsRect(360, 480, 3015, 375));
    prompt->setFont(SongTi(12));
    SetTextColour(prompt);

    searchBox_->setObjectName(QStringLiteral("Text5"));
    searchBox_->setGeometry(TwipsRect(240, 780, 2175, 555));
    searchBox_->setFont(SongTi(24));
    searchBox_->setAlignment(Qt::AlignCenter);
    SetTextColour(searchBox_);
    SetBoxBackground(searchBox_, kScreenBackground);
    connect(searchBox_, &QLineEdit::textChanged, this, &WordDictionaryScreen::search);

    auto* backButton = new QPushButton(QStringLiteral("返回"), this);
    backButton->setObjectName(QStringLiteral("Command1"));
    backButton->setGeometry(TwipsRect(2520, 840, 735, 495));
    backButton->setFont(SongTi(14.25));
    backButton->setAutoDefault(false);
    connect(backButton, &QPushButton::clicked, this, &SubScreen::returnToMenu);

    listedWordsView_->setObjectName(QStringLiteral("List9"));
    listedWordsView_->setGeometry(TwipsRect(240, 1440, 3015, 6045));
    listedWordsView_->setFont(SongTi(15.75));
    listedWordsView_->setUniformItemSizes(true);
    // The words found are handed to the list as they are, with no item made
    // for each: thousands fill as quickly as a screenful. They are not edited.
    listedWordsView_->setModel(listedWords_);
    listedWordsView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetBoxBackground(listedWordsView_, kScreenBackground);
    connect(listedWordsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showEntry(current.row()); });
    connect(listedWordsView_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& word) { showEntry(word.row()); });

    entryBox_->setObjectName(QStringLiteral("Text6"));
    entryBox_->setGeometry(TwipsRect(3480, 240, 8295, 7575));
    entryBox_->setFont(SongTi(15.75));
    entryBox_->setFrameStyle(QFrame::NoFrame);
    entryBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entryBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entryBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A narrow margin, as the help's longest line was laid out to fill the box.
    entryBox_->document()->setDocumentMargin(2);
    SetBoxBackground(entryBox_, kScreenBackground);
    entryBox_->setPlainText(ToLineFeeds(kind_.help));
}

// The word texts are not needed again until a word screen opens again: their
// pages may go.
WordDictionaryScreen::~WordDictionaryScreen() {
    words_ = WordList();
    ReleaseResourceTexts(catalogue::kWordsFirst, catalogue::kWordsLast);
    ReleaseResourceTexts(catalogue::kWordsByChineseFirst, catalogue::kWordsByChineseLast);
}

void WordDictionaryScreen::activate() {
    words_ = LoadWordList();
    searchBox_->clear();
    searchBox_->setFocus();
}

void WordDictionaryScreen::search(const QString& typed) {
    if (IsBlankInput(typed)) {
        if (!typed.isEmpty())
            searchBox_->clear();
        return;
    }
    listedLines_.clear();
    QStringList words;
    for (const WordHit& hit : kind_.find(words_, typed)) {
        listedLines_.push_back(hit.line);
        words << hit.word;
    }
    listedWords_->setStringList(words);
}

// Each listed word shows its own line, so every sense of a word can be reached.
void WordDictionaryScreen::showEntry(int row) {
    if (row < 0 || row >= int(listedLines_.size()))
        return;
    entryBox_->setPlainText(ToLineFeeds(WordEntryText(words_, listedLines_[row])));
}

}  // namespace velundo
