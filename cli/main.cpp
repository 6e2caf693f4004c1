// SPDX-License-Identifier: GPL-3.0-or-later
// velundo-cli: the program's operations for the terminal.

#include "cli/cli_registry.h"
#include "texts/embedded_texts.h"

#include <QCoreApplication>
#include <cstdio>

using namespace velundo;

namespace {

void PrintUsage(const cli::Registry& registry, FILE* to) {
    std::fprintf(to, "usage: velundo-cli COMMAND [ARGUMENTS]\n\n");
    for (const cli::Command& command : registry.commands())
        std::fprintf(to, "  %-44s %s\n", qUtf8Printable(command.usage),
                     qUtf8Printable(command.description));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InstallEmbeddedTexts();

    cli::Registry registry;
    cli::RegisterTextCommands(registry);
    cli::RegisterCharacterCommands(registry);
    cli::RegisterWordCommands(registry);
    cli::RegisterIdiomCommands(registry);
    cli::RegisterRegionCommands(registry);
    cli::RegisterToolCommands(registry);

    // Arguments are UTF-8 whatever the locale says.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);
    if (args.isEmpty())
        return PrintUsage(registry, stderr), 2;
    const QString name = args.takeFirst();
    if (name == "help" || name == "--help" || name == "-h")
        return PrintUsage(registry, stdout), 0;
    const cli::Command* command = registry.find(name);
    if (!command)
        return cli::UsageError(QStringLiteral("unknown command \"%1\" (try velundo-cli help)").arg(name));
    return command->run(args);
}
