// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_registry.h"
#include "texts/string_store.h"

namespace velundo::cli {

void RegisterTextCommands(Registry& registry) {
    registry.add({"text", "text N [--raw]", "prints text N of the store (--raw keeps CR LF)",
                  [](const QStringList& args) {
                      const bool raw = args.contains("--raw");
                      QStringList rest = args;
                      rest.removeAll("--raw");
                      bool ok = false;
                      const int number = rest.size() == 1 ? rest[0].toInt(&ok) : 0;
                      if (!ok || number < 1 || number > 65535)
                          return UsageError("text needs one number from 1 to 65535");
                      if (!HasResourceText(number))
                          return Failure(QStringLiteral("no text under number %1").arg(number));
                      PrintText(LoadResourceText(number), raw);
                      return 0;
                  }});
}

}  // namespace velundo::cli
