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

namespace {

// Text boxes break lines at LF.

}  // namespace

WordDictionaryScreen::WordDictionaryScreen(QWidget* owner, WordDictionaryKind kind)
    : SubScreen(owner),
      kind_(std::move(kind)),
      text5_(new QLineEdit(this)),
      list9_(new QListView(this)),
      listedWords_(new QStringListModel(this)),
      text6_(new QPlainTextEdit(this)) {
    setObjectName(kind_.caption);
    setWindowTitle(kind_.caption);

    // The frame lies under the controls rather than holding them, so that its
    // blue caption colour does not pass to the list and the entry box.
    auto* frame2 = new QGroupBox(kind_.caption, this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(TwipsRect(0, 0, 11895, 7935));
    SetTextColour(frame2);
    frame2->lower();

    auto* label4 = new QLabel(kind_.prompt, this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setGeometry(TwipsRect(360, 480, 3015, 375));
    label4->setFont(SongTi(12));
    SetTextColour(label4);

    text5_->setObjectName(QStringLiteral("Text5"));
    text5_->setGeometry(TwipsRect(240, 780, 2175, 555));
    text5_->setFont(SongTi(24));
    text5_->setAlignment(Qt::AlignCenter);
    SetTextColour(text5_);
    SetBoxBackground(text5_, kScreenBackground);
    connect(text5_, &QLineEdit::textChanged, this, &WordDictionaryScreen::search);

    auto* command1 = new QPushButton(QStringLiteral("返回"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(TwipsRect(2520, 840, 735, 495));
    command1->setFont(SongTi(14.25));
    command1->setAutoDefault(false);
    connect(command1, &QPushButton::clicked, this, &SubScreen::returnToMenu);

    list9_->setObjectName(QStringLiteral("List9"));
    list9_->setGeometry(TwipsRect(240, 1440, 3015, 6045));
    list9_->setFont(SongTi(15.75));
    list9_->setUniformItemSizes(true);
    // The words found are handed to the list as they are, with no item made
    // for each: thousands fill as quickly as a screenful. They are not edited.
    list9_->setModel(listedWords_);
    list9_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetBoxBackground(list9_, kScreenBackground);
    connect(list9_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showEntry(current.row()); });
    connect(list9_, &QAbstractItemView::clicked, this, [this](const QModelIndex& word) { showEntry(word.row()); });

    text6_->setObjectName(QStringLiteral("Text6"));
    text6_->setGeometry(TwipsRect(3480, 240, 8295, 7575));
    text6_->setFont(SongTi(15.75));
    text6_->setFrameStyle(QFrame::NoFrame);
    text6_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text6_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text6_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A narrow margin, as the help's longest line was laid out to fill the box.
    text6_->document()->setDocumentMargin(2);
    SetBoxBackground(text6_, kScreenBackground);
    text6_->setPlainText(ToLineFeeds(kind_.help));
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
    text5_->clear();
    text5_->setFocus();
}

void WordDictionaryScreen::search(const QString& typed) {
    if (IsBlankInput(typed)) {
        if (!typed.isEmpty())
            text5_->clear();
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
    text6_->setPlainText(ToLineFeeds(WordEntryText(words_, listedLines_[row])));
}

}  // namespace velundo
