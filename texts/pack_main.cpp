// SPDX-License-Identifier: GPL-3.0-or-later
// velundo-pack: gathers the numbered texts that the data generators wrote and
// packs them into the blob the executable carries.
//
//   velundo-pack --blob OUT.bin --texts DIR --coverage FILE SET_DIR...
//
// Each SET_DIR holds files named N.txt (UTF-8, N the text number) and
// optionally coverage.txt. The texts are also copied to DIR (its old *.txt
// removed first) and the coverage reports joined into FILE, for inspection.
// A number written by two sets, bad UTF-8 or a text over the length limit
// stops the build with the number named.

#include "texts/store_packer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdio>

using namespace velundo;

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "velundo-pack: %s\n", qUtf8Printable(message));
    std::exit(1);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString blobPath, textsDir, coveragePath;
    QStringList setDirs;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if ((arg == "--blob" || arg == "--texts" || arg == "--coverage") && args.isEmpty())
            Fail(arg + " needs a value");
        if (arg == "--blob") blobPath = args.takeFirst();
        else if (arg == "--texts") textsDir = args.takeFirst();
        else if (arg == "--coverage") coveragePath = args.takeFirst();
        else setDirs << arg;
    }
    if (blobPath.isEmpty() || textsDir.isEmpty() || coveragePath.isEmpty())
        Fail("usage: velundo-pack --blob OUT.bin --texts DIR --coverage FILE SET_DIR...");

    static const QRegularExpression textName(QStringLiteral("^([0-9]{1,5})\\.txt$"));
    std::map<int, QString> texts;
    std::map<int, QString> writtenBy;
    QByteArray coverage;
    for (const QString& setDir : setDirs) {
        const QDir dir(setDir);
        const QString setName = dir.dirName();
        for (const QString& name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
            const auto match = textName.match(name);
            if (!match.hasMatch())
                continue;
            const int number = match.captured(1).toInt();
            if (writtenBy.count(number))
                Fail(QStringLiteral("text %1 is written by both %2 and %3")
                         .arg(number).arg(writtenBy[number], setName));
            QStringDecoder decode(QStringDecoder::Utf8);
            QString text = decode(ReadFile(dir.filePath(name)));
            if (decode.hasError())
                Fail(QStringLiteral("text %1 of %2 is not valid UTF-8").arg(number).arg(setName));
            writtenBy[number] = setName;
            texts[number] = std::move(text);
        }
        if (dir.exists("coverage.txt"))
            coverage += "== " + setName.toUtf8() + " ==\n" + ReadFile(dir.filePath("coverage.txt")) + "\n";
    }

    QString error;
    const QByteArray blob = PackStringStore(texts, &error);
    if (!error.isEmpty())
        Fail(error);

    QDir out(textsDir);
    if (!out.mkpath("."))
        Fail("cannot create " + textsDir);
    for (const QString& old : out.entryList({"*.txt"}, QDir::Files))
        out.remove(old);
    for (const auto& [number, text] : texts)
        WriteFile(out.filePath(QString::number(number) + ".txt"), text.toUtf8());
    WriteFile(coveragePath, coverage);
    WriteFile(blobPath, blob);
    return 0;
}
