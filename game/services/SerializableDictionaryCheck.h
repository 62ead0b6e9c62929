#pragma once
// SerializableDictionaryCheck: whether a SerializableDictionary read from stored data is a table
// its operations can use as stored. The table is a set of plain fields, so damaged or edited data
// can hold indices past its arrays, chains that loop, or hashes that do not match their keys.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/util/SerializableDictionary.h"

class SerializableDictionaryCheck {
public:
    // True when every array has one slot per bucket; _Count, _FreeCount and _FreeList lie within
    // the used entries; each bucket's chain reaches used entries only, each once, each in the
    // bucket of its key's hash; the free list runs through exactly _FreeCount free entries; and
    // the chains hold every used entry.
    template <class TKey, class TValue, class TComparer>
    static bool IsWellFormed(const SerializableDictionary<TKey, TValue, TComparer>& table) {
        const std::size_t size = table._Buckets.size();
        if (table._HashCodes.size() != size || table._Next.size() != size || table._Keys.size() != size ||
            table._Values.size() != size) {
            return false;
        }
        const std::int64_t count = table._Count;
        if (count < 0 || count > static_cast<std::int64_t>(size) || table._FreeCount < 0 || table._FreeCount > count ||
            table._FreeList < -1 || table._FreeList >= count) {
            return false;
        }
        const auto inEntries = [count](std::int32_t index) { return index >= 0 && index < count; };
        std::vector<bool> seen(static_cast<std::size_t>(count), false);
        std::int64_t used = 0;
        for (std::size_t bucket = 0; bucket < size; ++bucket) {
            for (std::int32_t entry = table._Buckets[bucket]; entry != -1; entry = table._Next[static_cast<std::size_t>(entry)]) {
                const auto slot = static_cast<std::size_t>(entry);
                if (!inEntries(entry) || seen[slot] || table._HashCodes[slot] < 0 ||
                    table._HashCodes[slot] != (table._Comparer.GetHashCode(table._Keys[slot]) & 0x7FFFFFFF) ||
                    static_cast<std::size_t>(table._HashCodes[slot]) % size != bucket) {
                    return false;
                }
                seen[slot] = true;
                ++used;
            }
        }
        std::int64_t free = 0;
        for (std::int32_t entry = table._FreeList; entry != -1; entry = table._Next[static_cast<std::size_t>(entry)]) {
            const auto slot = static_cast<std::size_t>(entry);
            if (!inEntries(entry) || seen[slot] || table._HashCodes[slot] != -1) {
                return false;
            }
            seen[slot] = true;
            ++free;
        }
        return free == table._FreeCount && used + free == count;
    }
};
