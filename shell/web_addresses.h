// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velundo {

// The fixed addresses of the online and help entries of the menu, all in one
// place. An empty help or home page address means the project has no site
// yet: those entries then show the user's guide instead.
struct WebAddresses {
    QString dictionary;
    QString map;
    QString weather;
    QString patents;
    QString television;
    QString calendar;
    QString help;
    QString home;
    QString mail;
};

const WebAddresses& Addresses();

}  // namespace velundo
