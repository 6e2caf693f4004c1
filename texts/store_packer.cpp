// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/store_packer.h"

#include <QtEndian>
#include <cstring>

namespace velundo {

namespace {

constexpr int kEntriesPerBlock = 16;
constexpr int kMaxUnits = 65535;

void AppendU16(QByteArray& out, uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutU32(QByteArray& out, qsizetype at, uint32_t value) {
    qToLittleEndian(value, out.data() + at);
}

}  // namespace

QByteArray PackStringStore(const std::map<int, QString>& texts, QString* error) {
    // Group the texts by block number.
    std::map<int, std::map<int, const QString*>> blocks;
    for (const auto& [number, text] : texts) {
        if (number < 1 || number > 65535) {
            if (error)
                *error = QStringLiteral("text number %1 is outside 1..65535").arg(number);
            return {};
        }
        if (text.size() > kMaxUnits) {
            if (error)
                *error = QStringLiteral("text %1 has %2 UTF-16 code units; a text holds at most %3")
                             .arg(number).arg(text.size()).arg(kMaxUnits);
            return {};
        }
        if (!text.isEmpty())
            blocks[number / kEntriesPerBlock + 1][number % kEntriesPerBlock] = &text;
    }

    QByteArray out(12 + 12 * qsizetype(blocks.size()), '\0');
    std::memcpy(out.data(), "VLTX", 4);
    PutU32(out, 4, 1);
    PutU32(out, 8, uint32_t(blocks.size()));

    qsizetype directory = 12;
    for (const auto& [block, entries] : blocks) {
        while (out.size() % 4 != 0)
            out.append('\0');
        const qsizetype start = out.size();
        for (int slot = 0; slot < kEntriesPerBlock; ++slot) {
            const auto found = entries.find(slot);
            const QString* text = found == entries.end() ? nullptr : found->second;
            AppendU16(out, text ? uint16_t(text->size()) : 0);
            if (text) {
                for (QChar unit : *text)
                    AppendU16(out, unit.unicode());
            }
        }
        while (out.size() % 4 != 0)
            out.append('\0');
        PutU32(out, directory, uint32_t(block));
        PutU32(out, directory + 4, uint32_t(start));
        PutU32(out, directory + 8, uint32_t(out.size() - start));
        directory += 12;
    }
    if (error)
        error->clear();
    return out;
}

}  // namespace velundo
