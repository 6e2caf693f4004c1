// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace velundo {

// The numbered texts the program carries: a read-only blob of blocks of 16
// entries. Block k (k >= 1) holds the numbers 16(k-1) .. 16(k-1)+15; each entry
// is a 16-bit little-endian count L of UTF-16 code units followed by those L
// code units, no terminator, no padding; an empty number has L = 0.
//
// The blob wraps the blocks in a small directory so that they can be found:
//   "VLTX"  u32 version (1)  u32 block count
//   per block: u32 block number k, u32 byte offset, u32 byte size
//   the blocks, each starting at a multiple of four bytes.
// All integers are little-endian.
class StringStore {
public:
    // Reads the directory of `blob` (for the embedded texts a raw-data
    // QByteArray over the executable's own bytes). A blob that breaks the
    // format gives an empty store (isValid() false).
    // `fileBacked`: the blob is mapped from the executable's own file, so
    // its pages can be dropped and read again (see releasePages).
    explicit StringStore(QByteArray blob, bool fileBacked = false);

    bool isValid() const { return valid_; }

    // The whole text of `number`, every code unit, unchanged. Where the blob
    // allows it the text is a view of the blob's UTF-16, not a copy.
    QString text(int number) const;

    // Whether `number` holds a text of at least one code unit.
    bool contains(int number) const;

    // Numbers in [first, last] holding a text, ascending.
    std::vector<int> numbersIn(int first, int last) const;

    // Lets the system drop the memory pages of the texts in [first, last],
    // to be read again from the executable's file when a text is next used;
    // for the data of a screen that has closed. Nothing for a blob in memory.
    void releasePages(int first, int last) const;

private:
    // Locates the code units of `number`; false when it holds no text.
    bool locate(int number, const char** units, int* length) const;

    QByteArray blob_;
    std::vector<uint32_t> blockOffset_;   // indexed by block number; 0 = absent
    std::vector<uint32_t> blockSize_;
    bool valid_ = false;
    bool fileBacked_ = false;
};

// The whole text stored under `number` in the program's store. A number with
// no text gives an empty text; asking for one is a programming error and is
// reported as such in debug builds.
QString LoadResourceText(int number);

// Whether the program's store holds a text under `number`.
bool HasResourceText(int number);

// StringStore::releasePages on the program's store.
void ReleaseResourceTexts(int first, int last);

// Makes `store` the program's store (nullptr: none). The store must outlive its
// use; the embedded texts install themselves through this, tests install
// fixtures.
void SetResourceStore(const StringStore* store);
const StringStore* ResourceStore();

// Installs a fixture store for the lifetime of the object, then puts the
// previous one back.
class ScopedResourceStore {
public:
    explicit ScopedResourceStore(QByteArray blob);
    // Packs `texts` (number -> text) into a store first.
    explicit ScopedResourceStore(const std::map<int, QString>& texts);
    ~ScopedResourceStore();
    ScopedResourceStore(const ScopedResourceStore&) = delete;
    ScopedResourceStore& operator=(const ScopedResourceStore&) = delete;

private:
    StringStore store_;
    const StringStore* previous_;
};

}  // namespace velundo
