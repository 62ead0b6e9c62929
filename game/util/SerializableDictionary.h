#pragma once
// SerializableDictionary: a hash dictionary whose whole table is a set of plain fields, so that
// storage which keeps only fields and arrays keeps it. A restored table is used as stored,
// without rehashing, so the comparer's hash must be the same in every run (StableStringComparer).
//
// The table: _Buckets[hash % size] is the first entry of a chain linked through _Next (-1 ends
// it). Entry i holds _HashCodes[i] (the comparer's hash with the sign bit cleared, or -1 while
// the entry is free), _Keys[i] and _Values[i]. Entries [0, _Count) have been used; removed ones
// form a free list from _FreeList through _Next, _FreeCount long, and are reused first.
// _Version changes with every modification. Table sizes come from PrimeHelper.
//
// Every operation that takes a key also takes it as a pointer: that is how a null key is
// passed, and a null key raises Engine::ArgumentNullError ("key is null").

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/util/QualifiedTypeName.h"
#include "game/util/StableStringComparer.h"

// The table sizes of SerializableDictionary (its nested PrimeHelper).
class SerializableDictionaryPrimeHelper {
public:
    // The largest table size.
    static constexpr std::int32_t MaxPrimeArrayLength = 2146435069;

    // The 72 listed sizes, ascending from 3 to 7199369.
    static std::span<const std::int32_t> Primes();

    static bool IsPrime(std::int32_t candidate);

    // The first listed prime at least min; beyond the list, the smallest odd prime p >= min with
    // (p - 1) % 101 != 0. A negative min raises Engine::ArgumentError ("min < 0").
    static std::int32_t GetPrime(std::int32_t min);

    // The size a full table of oldSize grows to: GetPrime(2 * oldSize), but never more than
    // MaxPrimeArrayLength.
    static std::int32_t ExpandPrime(std::int32_t oldSize);
};

template <class TKey, class TValue, class TComparer = StableStringComparer>
class SerializableDictionary {
public:
    using PrimeHelper = SerializableDictionaryPrimeHelper;
    using KeyValuePair = std::pair<TKey, TValue>;

    // Walks the pairs in table order. Any change to the dictionary after the enumerator was
    // made makes MoveNext and Reset raise Engine::InvalidOperationError. The dictionary must
    // outlive it.
    class Enumerator {
    public:
        explicit Enumerator(const SerializableDictionary& dictionary)
            : dictionary(&dictionary), version(dictionary._Version) {}

        // Advances to the next pair; false after the last one.
        bool MoveNext() {
            CheckVersion();
            while (index < dictionary->_Count) {
                const std::int32_t entry = index++;
                if (dictionary->_HashCodes[entry] >= 0) {
                    current = {dictionary->_Keys[entry], dictionary->_Values[entry]};
                    return true;
                }
            }
            current = {};
            return false;
        }

        // The pair MoveNext last stepped to; a default pair before the first and after the last.
        const KeyValuePair& Current() const { return current; }

        // Goes back to before the first pair.
        void Reset() {
            CheckVersion();
            index = 0;
            current = {};
        }

    private:
        void CheckVersion() const {
            if (version != dictionary->_Version) {
                throw Engine::InvalidOperationError(
                    "Collection was modified; enumeration operation may not execute.");
            }
        }

        const SerializableDictionary* dictionary;
        std::int32_t version;
        std::int32_t index = 0;
        KeyValuePair current{};
    };

    // The stored table, in storage order (see the top of this file).
    std::vector<std::int32_t> _Buckets;
    std::vector<std::int32_t> _HashCodes;
    std::vector<std::int32_t> _Next;
    std::int32_t _Count = 0;
    std::int32_t _Version = 0;
    std::int32_t _FreeList = -1;
    std::int32_t _FreeCount = 0;
    std::vector<TKey> _Keys;
    std::vector<TValue> _Values;
    TComparer _Comparer{};

    // How the table is packed into save data: its stored fields, in storage order.
    static inline const std::string TypeName = "SerializableDictionary`2[[" + QualifiedTypeName<TKey>() + "],[" +
                                               QualifiedTypeName<TValue>() + "]]";
    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("_Buckets", value._Buckets);
        visitor("_HashCodes", value._HashCodes);
        visitor("_Next", value._Next);
        visitor("_Count", value._Count);
        visitor("_Version", value._Version);
        visitor("_FreeList", value._FreeList);
        visitor("_FreeCount", value._FreeCount);
        visitor("_Keys", value._Keys);
        visitor("_Values", value._Values);
        visitor("_Comparer", value._Comparer);
    }

    SerializableDictionary() = default;

    // An empty dictionary with room for capacity pairs; a negative capacity raises
    // Engine::ArgumentError.
    explicit SerializableDictionary(std::int32_t capacity, TComparer comparer = {})
        : _Comparer(std::move(comparer)) {
        if (capacity < 0) {
            throw Engine::ArgumentError("capacity must not be negative");
        }
        if (capacity > 0) {
            Initialize(capacity);
        }
    }

    explicit SerializableDictionary(TComparer comparer) : SerializableDictionary(0, std::move(comparer)) {}

    // A copy of dictionary's pairs, compacted into a fresh table with its comparer; null raises
    // Engine::ArgumentNullError.
    explicit SerializableDictionary(const SerializableDictionary* dictionary)
        : SerializableDictionary(dictionary != nullptr ? dictionary->Count() : 0,
                                 dictionary != nullptr ? dictionary->_Comparer : TComparer{}) {
        if (dictionary == nullptr) {
            throw Engine::ArgumentNullError("dictionary is null");
        }
        for (std::int32_t entry = 0; entry < dictionary->_Count; ++entry) {
            if (dictionary->_HashCodes[entry] >= 0) {
                Add(dictionary->_Keys[entry], dictionary->_Values[entry]);
            }
        }
    }

    // The number of pairs.
    std::int32_t Count() const { return _Count - _FreeCount; }

    bool IsReadOnly() const { return false; }

    // Adds a pair; a key already present raises Engine::ArgumentError ("Key already exists: " + key).
    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
    void Add(const TKey* key, TValue value) { Add(RequireKey(key), std::move(value)); }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }

    // The value of key; a missing key raises Engine::KeyNotFoundError whose message is the key.
    const TValue& operator[](const TKey& key) const {
        const std::int32_t entry = FindEntry(key);
        if (entry < 0) {
            throw Engine::KeyNotFoundError(KeyText(key));
        }
        return _Values[entry];
    }
    const TValue& operator[](const TKey* key) const { return (*this)[RequireKey(key)]; }

    // The value of key, or defaultValue when key is missing.
    TValue Get(const TKey& key, TValue defaultValue) const {
        const std::int32_t entry = FindEntry(key);
        return entry < 0 ? std::move(defaultValue) : _Values[entry];
    }
    TValue Get(const TKey* key, TValue defaultValue) const {
        return Get(RequireKey(key), std::move(defaultValue));
    }

    // Replaces the value of an existing key, or adds the pair.
    void Set(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
    void Set(const TKey* key, TValue value) { Set(RequireKey(key), std::move(value)); }

    // Copies the value of key into value and returns true, or returns false leaving value as is.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t entry = FindEntry(key);
        if (entry < 0) {
            return false;
        }
        value = _Values[entry];
        return true;
    }
    bool TryGetValue(const TKey* key, TValue& value) const { return TryGetValue(RequireKey(key), value); }

    bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }
    bool ContainsKey(const TKey* key) const { return ContainsKey(RequireKey(key)); }

    // True when some pair has a value equal (==) to value.
    bool ContainsValue(const TValue& value) const {
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0 && _Values[entry] == value) {
                return true;
            }
        }
        return false;
    }

    // Removes the pair of key and frees its entry for reuse; false when there was none.
    bool Remove(const TKey& key) {
        if (_Buckets.empty()) {
            return false;
        }
        const std::int32_t hash = HashOf(key);
        const std::int32_t bucket = hash % Size();
        std::int32_t previous = -1;
        for (std::int32_t entry = _Buckets[bucket]; entry >= 0; previous = entry, entry = _Next[entry]) {
            if (_HashCodes[entry] == hash && _Comparer.Equals(_Keys[entry], key)) {
                if (previous < 0) {
                    _Buckets[bucket] = _Next[entry];
                } else {
                    _Next[previous] = _Next[entry];
                }
                _HashCodes[entry] = -1;
                _Next[entry] = _FreeList;
                _Keys[entry] = TKey{};
                _Values[entry] = TValue{};
                _FreeList = entry;
                ++_FreeCount;
                ++_Version;
                return true;
            }
        }
        return false;
    }
    bool Remove(const TKey* key) { return Remove(RequireKey(key)); }
    // Removes the pair with pair's key, whatever its value.
    bool Remove(const KeyValuePair& pair) { return Remove(pair.first); }

    // Removes every pair, keeping the table's size.
    void Clear() {
        if (_Count == 0) {
            return;
        }
        std::fill(_Buckets.begin(), _Buckets.end(), -1);
        std::fill(_HashCodes.begin(), _HashCodes.end(), 0);
        std::fill(_Next.begin(), _Next.end(), 0);
        std::fill(_Keys.begin(), _Keys.end(), TKey{});
        std::fill(_Values.begin(), _Values.end(), TValue{});
        _Count = 0;
        _FreeList = -1;
        _FreeCount = 0;
        ++_Version;
    }

    // The keys, in table order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(static_cast<std::size_t>(Count()));
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0) {
                keys.push_back(_Keys[entry]);
            }
        }
        return keys;
    }

    // The values, in table order.
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<std::size_t>(Count()));
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0) {
                values.push_back(_Values[entry]);
            }
        }
        return values;
    }

    // A copy of the pairs as an ordinary dictionary.
    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> copy;
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0) {
                copy.emplace(_Keys[entry], _Values[entry]);
            }
        }
        return copy;
    }

    // Writes the pairs in table order into array from index on. An index outside [0, array
    // size] or too little room after it raises Engine::ArgumentError.
    void CopyTo(std::span<KeyValuePair> array, std::int32_t index) const {
        const auto length = static_cast<std::int64_t>(array.size());
        if (index < 0 || index > length) {
            throw Engine::ArgumentError("index = " + std::to_string(index) +
                                        " array.Length = " + std::to_string(length));
        }
        if (length - index < Count()) {
            throw Engine::ArgumentError("The number of elements in the dictionary (" + std::to_string(Count()) +
                                        ") is greater than the available space from index to the end of "
                                        "the destination array " +
                                        std::to_string(length) + ".");
        }
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0) {
                array[static_cast<std::size_t>(index++)] = {_Keys[entry], _Values[entry]};
            }
        }
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

private:
    static const TKey& RequireKey(const TKey* key) {
        if (key == nullptr) {
            throw Engine::ArgumentNullError("key is null");
        }
        return *key;
    }

    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    std::int32_t Size() const { return static_cast<std::int32_t>(_Buckets.size()); }

    std::int32_t HashOf(const TKey& key) const { return _Comparer.GetHashCode(key) & 0x7FFFFFFF; }

    void Initialize(std::int32_t capacity) {
        const auto size = static_cast<std::size_t>(PrimeHelper::GetPrime(capacity));
        _Buckets.assign(size, -1);
        _HashCodes.assign(size, 0);
        _Next.assign(size, 0);
        _Keys.assign(size, TKey{});
        _Values.assign(size, TValue{});
        _FreeList = -1;
    }

    std::int32_t FindEntry(const TKey& key) const {
        if (_Buckets.empty()) {
            return -1;
        }
        const std::int32_t hash = HashOf(key);
        for (std::int32_t entry = _Buckets[hash % Size()]; entry >= 0; entry = _Next[entry]) {
            if (_HashCodes[entry] == hash && _Comparer.Equals(_Keys[entry], key)) {
                return entry;
            }
        }
        return -1;
    }

    void Insert(const TKey& key, TValue value, bool add) {
        if (_Buckets.empty()) {
            Initialize(0);
        }
        const std::int32_t hash = HashOf(key);
        std::int32_t bucket = hash % Size();
        for (std::int32_t entry = _Buckets[bucket]; entry >= 0; entry = _Next[entry]) {
            if (_HashCodes[entry] == hash && _Comparer.Equals(_Keys[entry], key)) {
                if (add) {
                    throw Engine::ArgumentError("Key already exists: " + KeyText(key));
                }
                _Values[entry] = std::move(value);
                ++_Version;
                return;
            }
        }
        std::int32_t entry;
        if (_FreeCount > 0) {
            entry = _FreeList;
            _FreeList = _Next[entry];
            --_FreeCount;
        } else {
            if (_Count == Size()) {
                Resize();
                bucket = hash % Size();
            }
            entry = _Count++;
        }
        _HashCodes[entry] = hash;
        _Next[entry] = _Buckets[bucket];
        _Keys[entry] = key;
        _Values[entry] = std::move(value);
        _Buckets[bucket] = entry;
        ++_Version;
    }

    // Grows the full table and relinks every entry into the new buckets.
    void Resize() {
        const std::int32_t newSize = PrimeHelper::ExpandPrime(_Count);
        if (newSize <= _Count) {
            throw Engine::InvalidOperationError("The dictionary is full");
        }
        const auto size = static_cast<std::size_t>(newSize);
        _Buckets.assign(size, -1);
        _HashCodes.resize(size, 0);
        _Next.resize(size, 0);
        _Keys.resize(size);
        _Values.resize(size);
        for (std::int32_t entry = 0; entry < _Count; ++entry) {
            if (_HashCodes[entry] >= 0) {
                const std::int32_t bucket = _HashCodes[entry] % newSize;
                _Next[entry] = _Buckets[bucket];
                _Buckets[bucket] = entry;
            }
        }
    }
};
