// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs velundo-cli with `args`; "{dir}" in an argument stands for `folder`.
Answer RunCli(QStringList args, const QString& folder) {
    for (QString& arg : args)
        arg.replace(QStringLiteral("{dir}"), folder);
    QProcess cli;
    cli.start(QStringLiteral(VELUNDO_CLI), args);
    if (!cli.waitForFinished(120000))
        return {};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

struct CliCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* said;   // a part of the standard output, or of the error output on failure
};

TEST(CliAnswers, SayWhatIsWrongAndFail) {
    QTemporaryDir dir;
    QFile small(dir.filePath(QStringLiteral("small.bin")));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(2000, 'x'));
    small.close();

    const CliCase cases[] = {
        {"element by lower-case symbol", {"element", "h"}, 0, "Hydrogen"},
        {"element b is boron", {"element", "b"}, 0, "Boron"},
        {"no element e", {"element", "e"}, 1, "no element"},
        {"no element ,H", {"element", ",H"}, 1, "no element"},
        {"split a folder", {"split", "--count", "2", "{dir}"}, 1, "是文件夹，不是文件"},
        {"split under 100 KB", {"split", "--count", "2", "{dir}/small.bin"}, 1, "100KB"},
        {"id-check of nothing", {"id-check", ""}, 2, "id-check needs"},
        {"500 numbers for women", {"id-generate", "110101", "1990", "01", "01", "女", "500"}, 2, "499"},
        {"499 numbers for women", {"id-generate", "110101", "1990", "01", "01", "女", "499"}, 0, "110101199001019"},
        {"radicals of no stroke count", {"radicals", "x"}, 1, "no radical"},
        {"characters of 99 strokes", {"by-strokes", "99"}, 1, "no character"},
        {"syllables of no initial", {"syllables", "q1"}, 1, "no syllable"},
        {"no character reads xx", {"by-syllable", "xx"}, 1, "no character"},
        {"characters of jia, every tone", {"by-syllable", "jia"}, 0, "贾"},
        {"characters of jia3", {"by-syllable", "jia3"}, 0, "贾"},
        {"characters of jiǎ", {"by-syllable", "jiǎ"}, 0, "贾"},
        {"characters of lv", {"by-syllable", "lv"}, 0, "绿"},
        {"characters of lü", {"by-syllable", "lü"}, 0, "绿"},
        {"no character reads jia6", {"by-syllable", "jia6"}, 1, "no character"},
        {"idiom by its initials", {"idiom", "bbjs"}, 0, "比比皆是"},
        {"idiom by its reading", {"idiom", "bibijieshi"}, 0, "比比皆是"},
        {"idiom by syllables with spaces", {"idiom", "bi bi jie"}, 0, "比比皆是"},
        {"idiom by tone digits", {"idiom", "bi3bi3"}, 0, "比比皆是"},
        {"idiom by characters", {"idiom", "比比"}, 0, "比比皆是"},
        {"no idiom reads qqqqq", {"idiom", "qqqqq"}, 1, "no idiom"},
    };
    for (const CliCase& c : cases) {
        const Answer answer = RunCli(c.args, dir.path());
        EXPECT_EQ(answer.exitCode, c.exitCode) << c.name << "\n" << answer.err.toStdString();
        const QString& said = c.exitCode == 0 ? answer.out : answer.err;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << c.name << ": " << said.toStdString();
        if (c.exitCode != 0) {
            EXPECT_FALSE(answer.err.trimmed().isEmpty()) << c.name;
        }
    }
}

// The man page has an entry for every command that `help` lists.
TEST(CliAnswers, ManPageDescribesEveryCommand) {
    QFile page(QStringLiteral(VELUNDO_CLI_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    const Answer help = RunCli({QStringLiteral("help")}, QString());
    ASSERT_EQ(help.exitCode, 0);
    int commands = 0;
    for (const QString& line : help.out.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("  ")))
            continue;
        const QString name = line.trimmed().section(u' ', 0, 0);
        // ".BI "by\-syllable " SYLLABLE", ".B char\-table" and the like.
        const QString written = QRegularExpression::escape(QString(name).replace(u'-', QStringLiteral("\\-")));
        const QRegularExpression entry(QStringLiteral("^\\.B[IR]? \"?%1( |\"|$)").arg(written),
                                       QRegularExpression::MultilineOption);
        EXPECT_TRUE(manual.contains(entry)) << name.toStdString() << " has no entry in velundo-cli.1";
        ++commands;
    }
    EXPECT_GE(commands, 20);
}

}  // namespace
