// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velundo::cli {

// One subcommand of velundo-cli. `run` gets the arguments after the command's
// name and returns the exit status: 0 done, 1 a failure, 2 bad arguments.
struct Command {
    QString name;
    QString usage;         // e.g. "text N [--raw]"
    QString description;   // one line
    std::function<int(const QStringList& args)> run;
};

class Registry {
public:
    void add(Command command) { commands_.push_back(std::move(command)); }
    const Command* find(const QString& name) const;
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

// Writes `text` to standard output as UTF-8; CR LF becomes LF unless `raw`.
// A text that does not end in a line break gets one, unless `raw`.
void PrintText(const QString& text, bool raw = false);

// Prints a one-line error to standard error and returns 2.
int UsageError(const QString& message);

// Prints a one-line error to standard error and returns 1.
int Failure(const QString& message);

// Each subsystem adds its subcommands.
void RegisterTextCommands(Registry& registry);        // texts/
void RegisterCharacterCommands(Registry& registry);   // chardict/
void RegisterWordCommands(Registry& registry);        // words/
void RegisterIdiomCommands(Registry& registry);       // idioms/
void RegisterRegionCommands(Registry& registry);      // regions/
void RegisterToolCommands(Registry& registry);        // tools/

}  // namespace velundo::cli
