// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velundo {

// What the document viewer shows: `count` consecutive text numbers from
// `first`, given to the viewer when it is made.
struct ViewerRequest {
    quint16 first = 0;
    quint16 count = 0;
};

// The document of a request: its texts joined with nothing between them.
QString LoadDocument(const ViewerRequest& request);

}  // namespace velundo
