// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the smoke walk into the real program:
//   QT_PLUGIN_PATH=<build>/qt-plugins velundo -plugin velundosmoke:junk,shots=DIR
#include "tests/smoke/smoke_walker.h"

#include <QGenericPlugin>

namespace velundo::smoke {

class SmokePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "smoke_plugin.json")
public:
    QObject* create(const QString& key, const QString& text) override {
        if (key.compare(QStringLiteral("velundosmoke"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new SmokeWalker(ParseWalkSettings(text));
    }
};

}  // namespace velundo::smoke

#include "smoke_plugin.moc"
