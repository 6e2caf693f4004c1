// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"

#include "texts/text_rules.h"

#include <cstdio>

namespace velundo::cli {

const Command* Registry::find(const QString& name) const {
    for (const Command& command : commands_) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void PrintText(const QString& text, bool raw) {
    QString out = text;
    if (!raw) {
        out = ToLineFeeds(out);
        if (!out.isEmpty() && !out.endsWith(u'\n'))
            out += u'\n';
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

int UsageError(const QString& message) {
    std::fprintf(stderr, "velundo-cli: %s\n", qUtf8Printable(message));
    return 2;
}

int Failure(const QString& message) {
    std::fprintf(stderr, "velundo-cli: %s\n", qUtf8Printable(message));
    return 1;
}

}  // namespace velundo::cli
