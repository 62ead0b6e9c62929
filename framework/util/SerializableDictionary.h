#pragma once
// SerializableDictionary: a dictionary that storage able to hold only plain lists keeps as two
// parallel lists, `keys` and `values`. Pairs enumerate in insertion order (a removal closes its
// gap), which is also the order the lists are written in and read back from.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Korvo {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // The stored mirror of the pairs: filled by OnBeforeSerialize, read by OnAfterDeserialize.
    std::vector<TKey> keys;
    std::vector<TValue> values;

    std::size_t Count() const { return entries.size(); }

    // Appends a pair; a key already present raises Engine::ArgumentError.
    void Add(TKey key, TValue value) {
        if (positions.contains(key)) {
            throw Engine::ArgumentError("An item with the same key has already been added");
        }
        entries.emplace_back(std::move(key), std::move(value));
        positions.emplace(entries.back().first, entries.size() - 1);
    }

    // The value of key; a missing key raises Engine::KeyNotFoundError.
    const TValue& operator[](const TKey& key) const {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            throw Engine::KeyNotFoundError("The given key was not present in the dictionary");
        }
        return entries[found->second].second;
    }

    // Replaces the value of an existing key in place, or appends a new pair.
    void Set(TKey key, TValue value) {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            Add(std::move(key), std::move(value));
        } else {
            entries[found->second].second = std::move(value);
        }
    }

    // Copies the value of key into value and returns true, or returns false leaving value as is.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            return false;
        }
        value = entries[found->second].second;
        return true;
    }

    bool ContainsKey(const TKey& key) const { return positions.contains(key); }

    // Removes the pair of key, keeping the order of the others; false when there was none.
    // Linear in the number of pairs.
    bool Remove(const TKey& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            return false;
        }
        const std::size_t position = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [otherKey, otherPosition] : positions) {
            if (otherPosition > position) {
                --otherPosition;
            }
        }
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    // The pairs in insertion order.
    auto begin() const { return entries.cbegin(); }
    auto end() const { return entries.cend(); }

    // Before storing: refills keys and values with every pair, in enumeration order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // After loading: rebuilds the dictionary from keys and values in list order. Lists of
    // different lengths raise Engine::Exception; a repeated key raises Add's error.
    void OnAfterDeserialize() {
        Clear();
        if (keys.size() != values.size()) {
            throw Engine::Exception("there are " + std::to_string(keys.size()) + " keys and " +
                                    std::to_string(values.size()) +
                                    " values after deserialization. Make sure that both key and "
                                    "value types are serializable.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Add(keys[i], values[i]);
        }
    }

private:
    std::vector<Pair> entries;
    std::unordered_map<TKey, std::size_t> positions; // key -> index in entries
};

} // namespace Korvo
