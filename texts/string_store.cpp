// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/string_store.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "texts/store_packer.h"

#include <QtEndian>
#include <QtGlobal>
#include <cstring>

namespace velundo {

namespace {

constexpr int kEntriesPerBlock = 16;
constexpr int kMaxNumber = 65535;
constexpr int kBlockSlots = kMaxNumber / kEntriesPerBlock + 2;   // block numbers 1..4096
constexpr uint32_t kHeaderSize = 12;
constexpr uint32_t kDirectoryEntrySize = 12;

uint32_t ReadU32(const char* p) { return qFromLittleEndian<uint32_t>(p); }
uint16_t ReadU16(const char* p) { return qFromLittleEndian<uint16_t>(p); }

const StringStore* g_store = nullptr;

}  // namespace

StringStore::StringStore(QByteArray blob, bool fileBacked) : blob_(std::move(blob)), fileBacked_(fileBacked) {
    const char* data = blob_.constData();
    const auto size = static_cast<uint64_t>(blob_.size());
    if (size < kHeaderSize || std::memcmp(data, "VLTX", 4) != 0 || ReadU32(data + 4) != 1)
        return;
    const uint32_t count = ReadU32(data + 8);
    if (count > kBlockSlots || kHeaderSize + uint64_t(count) * kDirectoryEntrySize > size)
        return;
    blockOffset_.assign(kBlockSlots, 0);
    blockSize_.assign(kBlockSlots, 0);
    for (uint32_t i = 0; i < count; ++i) {
        const char* entry = data + kHeaderSize + i * kDirectoryEntrySize;
        const uint32_t block = ReadU32(entry);
        const uint32_t offset = ReadU32(entry + 4);
        const uint32_t bytes = ReadU32(entry + 8);
        if (block < 1 || block >= kBlockSlots || blockOffset_[block] != 0 || offset == 0
            || offset % 4 != 0 || uint64_t(offset) + bytes > size) {
            blockOffset_.clear();
            blockSize_.clear();
            return;
        }
        blockOffset_[block] = offset;
        blockSize_[block] = bytes;
    }
    valid_ = true;
}

bool StringStore::locate(int number, const char** units, int* length) const {
    if (!valid_ || number < 0 || number > kMaxNumber)
        return false;
    const int block = number / kEntriesPerBlock + 1;
    const uint32_t offset = blockOffset_[block];
    if (offset == 0)
        return false;
    const char* p = blob_.constData() + offset;
    const char* end = p + blockSize_[block];
    for (int slot = 0;; ++slot) {
        if (end - p < 2)
            return false;
        const int count = ReadU16(p);
        p += 2;
        if (end - p < 2 * count)
            return false;
        if (slot == number % kEntriesPerBlock) {
            *units = p;
            *length = count;
            return count > 0;
        }
        p += 2 * count;
    }
}

QString StringStore::text(int number) const {
    const char* units = nullptr;
    int length = 0;
    if (!locate(number, &units, &length))
        return {};
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (reinterpret_cast<quintptr>(units) % alignof(char16_t) == 0)
        return QString::fromRawData(reinterpret_cast<const QChar*>(units), length);
#endif
    QString copy(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        copy[i] = QChar(ReadU16(units + 2 * i));
    return copy;
}

bool StringStore::contains(int number) const {
    const char* units = nullptr;
    int length = 0;
    return locate(number, &units, &length);
}

std::vector<int> StringStore::numbersIn(int first, int last) const {
    std::vector<int> numbers;
    for (int n = qMax(first, 0); n <= qMin(last, kMaxNumber); ++n) {
        if (contains(n))
            numbers.push_back(n);
    }
    return numbers;
}

void StringStore::releasePages(int first, int last) const {
#ifdef Q_OS_LINUX
    if (!fileBacked_)
        return;   // dropped pages of memory would read as zeros
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    for (int number : numbersIn(first, last)) {
        const char* units = nullptr;
        int length = 0;
        if (!locate(number, &units, &length))
            continue;
        // Whole pages within the text only: its neighbours stay.
        const uintptr_t begin = (uintptr_t(units) + page - 1) / page * page;
        const uintptr_t end = (uintptr_t(units) + uintptr_t(2 * length)) / page * page;
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#else
    Q_UNUSED(first);
    Q_UNUSED(last);
#endif
}

QString LoadResourceText(int number) {
    if (g_store && g_store->contains(number))
        return g_store->text(number);
#ifndef NDEBUG
    qCritical("LoadResourceText: programming error: no text under number %d", number);
#endif
    return {};
}

bool HasResourceText(int number) { return g_store && g_store->contains(number); }

void ReleaseResourceTexts(int first, int last) {
    if (g_store)
        g_store->releasePages(first, last);
}

void SetResourceStore(const StringStore* store) { g_store = store; }

const StringStore* ResourceStore() { return g_store; }

ScopedResourceStore::ScopedResourceStore(QByteArray blob)
    : store_(std::move(blob)), previous_(g_store) {
    Q_ASSERT(store_.isValid());
    g_store = &store_;
}

ScopedResourceStore::ScopedResourceStore(const std::map<int, QString>& texts)
    : ScopedResourceStore(PackStringStore(texts)) {}

ScopedResourceStore::~ScopedResourceStore() { g_store = previous_; }

}  // namespace velundo
