// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/embedded_texts.h"

#include "texts/string_store.h"

// Defined by embedded_texts_blob.S, which includes the packed texts whole.
extern "C" const char velundo_texts_blob[];
extern "C" const char velundo_texts_blob_end[];

namespace velundo {

void InstallEmbeddedTexts() {
    static const StringStore store(
        QByteArray::fromRawData(velundo_texts_blob, velundo_texts_blob_end - velundo_texts_blob), true);
    Q_ASSERT(store.isValid());
    SetResourceStore(&store);
}

}  // namespace velundo
