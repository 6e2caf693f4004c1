// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/viewer_request.h"

#include "texts/string_store.h"

namespace velundo {

QString LoadDocument(const ViewerRequest& request) {
    QString text;
    quint16 number = request.first;
    for (int i = 0; i < request.count; ++i, ++number)
        text += LoadResourceText(number);
    return text;
}

}  // namespace velundo
