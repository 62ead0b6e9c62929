#include "game/util/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace {

using Dictionary = SerializableDictionary<std::string, int>;
using Pair = Dictionary::KeyValuePair;

std::vector<Pair> Enumerate(const Dictionary& dictionary) {
    std::vector<Pair> pairs;
    Dictionary::Enumerator enumerator = dictionary.GetEnumerator();
    while (enumerator.MoveNext()) {
        pairs.push_back(enumerator.Current());
    }
    return pairs;
}

template <class Error>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

Dictionary Capitals() {
    Dictionary dictionary;
    dictionary.Add("Lisbon", 1);
    dictionary.Add("Oslo", 2);
    dictionary.Add("Rome", 3);
    return dictionary;
}

// Case-insensitive text keys.
struct CaseInsensitiveComparer {
    static std::string Lower(std::string_view text) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }
    static bool Equals(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }
    static std::int32_t GetHashCode(std::string_view text) { return StableStringComparer::GetHashCode(Lower(text)); }
};

TEST(GameSerializableDictionaryTest, BehavesLikeAMapUnderRandomEdits) {
    std::mt19937 random(20240611u);
    Dictionary dictionary;
    std::map<std::string, int> model;
    for (int step = 0; step < 20000; ++step) {
        const std::string key = "k" + std::to_string(random() % 400);
        const int value = static_cast<int>(random() % 1000);
        switch (random() % 5) {
        case 0:
            if (model.contains(key)) {
                EXPECT_THROW(dictionary.Add(key, value), Engine::ArgumentError);
            } else {
                dictionary.Add(key, value);
                model[key] = value;
            }
            break;
        case 1:
            dictionary.Set(key, value);
            model[key] = value;
            break;
        case 2:
        case 3:
            EXPECT_EQ(dictionary.Remove(key), model.erase(key) == 1) << key;
            break;
        default: {
            int found = -1;
            const bool present = model.contains(key);
            ASSERT_EQ(dictionary.TryGetValue(key, found), present) << key;
            if (present) {
                EXPECT_EQ(found, model[key]);
            }
        }
        }
        ASSERT_EQ(dictionary.Count(), static_cast<std::int32_t>(model.size()));
        if (step % 1000 == 0) {
            const auto copy = dictionary.AsDictionary();
            EXPECT_EQ((std::map<std::string, int>(copy.begin(), copy.end())), model);
            const auto pairs = Enumerate(dictionary);
            EXPECT_EQ((std::map<std::string, int>(pairs.begin(), pairs.end())), model);
            EXPECT_EQ(pairs.size(), model.size());
        }
    }
}

TEST(GameSerializableDictionaryTest, RemovedEntriesAreReusedLastFreedFirst) {
    Dictionary dictionary;
    for (const char* key : {"a", "b", "c", "d"}) {
        dictionary.Add(key, static_cast<int>(key[0]));
    }
    const std::size_t size = dictionary._Buckets.size();

    dictionary.Remove("a");
    dictionary.Remove("c");
    EXPECT_EQ(dictionary._FreeCount, 2);
    dictionary.Add("e", 5);
    dictionary.Add("f", 6);
    dictionary.Add("g", 7);

    EXPECT_EQ(dictionary._Buckets.size(), size);
    EXPECT_EQ(dictionary._FreeCount, 0);
    // "e" took the entry "c" left, "f" the one "a" left, "g" a fresh one.
    EXPECT_EQ(Enumerate(dictionary), (std::vector<Pair>{{"f", 6}, {"b", 'b'}, {"e", 5}, {"d", 'd'}, {"g", 7}}));
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"f", "b", "e", "d", "g"}));
    EXPECT_EQ(dictionary.Values(), (std::vector<int>{6, 'b', 5, 'd', 7}));
}

TEST(GameSerializableDictionaryTest, GrowsThroughTheListedPrimes) {
    Dictionary dictionary;
    EXPECT_TRUE(dictionary._Buckets.empty());
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 500; ++i) {
        dictionary.Add("key" + std::to_string(i), i);
        if (sizes.empty() || sizes.back() != dictionary._Buckets.size()) {
            sizes.push_back(dictionary._Buckets.size());
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 7, 17, 37, 89, 197, 431, 919}));
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(dictionary["key" + std::to_string(i)], i);
    }
}

TEST(GameSerializableDictionaryTest, Constructors) {
    EXPECT_EQ(Dictionary(10)._Buckets.size(), 11u);
    EXPECT_TRUE(Dictionary(0)._Buckets.empty());
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([] { Dictionary(-1); }), "capacity must not be negative");
    EXPECT_EQ(MessageOf<Engine::ArgumentNullError>([] { Dictionary(static_cast<const Dictionary*>(nullptr)); }),
              "dictionary is null");

    Dictionary source = Capitals();
    source.Remove("Lisbon");
    const Dictionary copy(&source);
    EXPECT_EQ(copy.AsDictionary(), source.AsDictionary());
    EXPECT_EQ(copy._FreeCount, 0);
    EXPECT_EQ(copy._Count, 2);
}

TEST(GameSerializableDictionaryTest, UsesTheGivenComparer) {
    using Insensitive = SerializableDictionary<std::string, int, CaseInsensitiveComparer>;
    for (Insensitive dictionary : {Insensitive(CaseInsensitiveComparer{}), Insensitive(5, CaseInsensitiveComparer{})}) {
        dictionary.Add("Lisbon", 1);
        EXPECT_TRUE(dictionary.ContainsKey("LISBON"));
        EXPECT_THROW(dictionary.Add("lisbon", 2), Engine::ArgumentError);
        const Insensitive copy(&dictionary);
        EXPECT_EQ(copy["lIsBoN"], 1);
    }
}

TEST(GameSerializableDictionaryTest, ReadsAddsAndReplaces) {
    Dictionary dictionary = Capitals();

    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { dictionary.Add("Oslo", 9); }), "Key already exists: Oslo");
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { dictionary.Add(Pair{"Rome", 9}); }), "Key already exists: Rome");
    EXPECT_EQ(MessageOf<Engine::KeyNotFoundError>([&] { static_cast<void>(dictionary["Paris"]); }), "Paris");
    EXPECT_EQ(dictionary.Get("Paris", -7), -7);
    EXPECT_EQ(dictionary.Get("Oslo", -7), 2);

    dictionary.Set("Oslo", 20);
    dictionary.Set("Paris", 4);
    dictionary.Add(Pair{"Kyiv", 5});
    EXPECT_EQ(dictionary.Count(), 5);
    EXPECT_EQ(dictionary["Oslo"], 20);
    EXPECT_EQ(dictionary["Paris"], 4);
    EXPECT_TRUE(dictionary.ContainsValue(5));
    EXPECT_FALSE(dictionary.ContainsValue(2));
}

TEST(GameSerializableDictionaryTest, RemovesAPairByItsKeyAlone) {
    Dictionary dictionary = Capitals();

    EXPECT_TRUE(dictionary.Remove(Pair{"Oslo", 999}));
    EXPECT_FALSE(dictionary.ContainsKey("Oslo"));
    EXPECT_FALSE(dictionary.ContainsValue(2));
    EXPECT_FALSE(dictionary.Remove(Pair{"Oslo", 2}));
    EXPECT_EQ(dictionary.Count(), 2);
}

TEST(GameSerializableDictionaryTest, ClearKeepsTheTableAndEmptiesIt) {
    Dictionary dictionary = Capitals();
    dictionary.Remove("Oslo");
    const std::size_t size = dictionary._Buckets.size();

    dictionary.Clear();

    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_EQ(dictionary._Buckets.size(), size);
    EXPECT_FALSE(dictionary.ContainsKey("Lisbon"));
    EXPECT_TRUE(Enumerate(dictionary).empty());
    dictionary.Add("Rome", 30);
    EXPECT_EQ(Enumerate(dictionary), (std::vector<Pair>{{"Rome", 30}}));
}

TEST(GameSerializableDictionaryTest, NullKeysAreRejected) {
    Dictionary dictionary = Capitals();
    const std::string* none = nullptr;
    int value = 0;
    const std::function<void()> operations[] = {
        [&] { dictionary.Add(none, 1); },
        [&] { static_cast<void>(dictionary[none]); },
        [&] { dictionary.Get(none, 1); },
        [&] { dictionary.Set(none, 1); },
        [&] { dictionary.TryGetValue(none, value); },
        [&] { dictionary.ContainsKey(none); },
        [&] { dictionary.Remove(none); },
    };
    for (const auto& operation : operations) {
        EXPECT_EQ(MessageOf<Engine::ArgumentNullError>(operation), "key is null");
    }
    const std::string key = "Oslo";
    EXPECT_EQ(dictionary[&key], 2);
    EXPECT_EQ(dictionary.Count(), 3);
}

TEST(GameSerializableDictionaryTest, CopyToChecksTheDestination) {
    Dictionary dictionary = Capitals();
    dictionary.Remove("Oslo");
    struct Case {
        std::size_t length;
        std::int32_t index;
        const char* message;
    };
    const Case cases[] = {
        {3, -1, "index = -1 array.Length = 3"},
        {3, 4, "index = 4 array.Length = 3"},
        {3, 2,
         "The number of elements in the dictionary (2) is greater than the available space from index to the end "
         "of the destination array 3."},
        {1, 0,
         "The number of elements in the dictionary (2) is greater than the available space from index to the end "
         "of the destination array 1."},
    };
    for (const Case& c : cases) {
        std::vector<Pair> array(c.length);
        EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { dictionary.CopyTo(array, c.index); }), c.message);
    }

    std::vector<Pair> array(4, Pair{"-", 0});
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<Pair>{{"-", 0}, {"Lisbon", 1}, {"Rome", 3}, {"-", 0}}));
    std::vector<Pair> exact(2);
    dictionary.CopyTo(exact, 0);
    EXPECT_EQ(exact, (std::vector<Pair>{{"Lisbon", 1}, {"Rome", 3}}));
}

TEST(GameSerializableDictionaryTest, EnumeratorFailsAfterAnyChange) {
    const std::function<void(Dictionary&)> changes[] = {
        [](Dictionary& d) { d.Add("Paris", 4); },
        [](Dictionary& d) { d.Set("Oslo", 20); },
        [](Dictionary& d) { d.Remove("Oslo"); },
        [](Dictionary& d) { d.Clear(); },
    };
    for (const auto& change : changes) {
        Dictionary dictionary = Capitals();
        Dictionary::Enumerator enumerator = dictionary.GetEnumerator();
        ASSERT_TRUE(enumerator.MoveNext());
        const Pair first = enumerator.Current();

        change(dictionary);

        EXPECT_EQ(enumerator.Current(), first);
        EXPECT_THROW(enumerator.MoveNext(), Engine::InvalidOperationError);
        EXPECT_THROW(enumerator.Reset(), Engine::InvalidOperationError);
    }
}

TEST(GameSerializableDictionaryTest, EnumeratorResetsAndEndsWithADefaultPair) {
    const Dictionary dictionary = Capitals();
    Dictionary::Enumerator enumerator = dictionary.GetEnumerator();
    while (enumerator.MoveNext()) {
    }
    EXPECT_EQ(enumerator.Current(), Pair{});
    EXPECT_FALSE(enumerator.MoveNext());

    enumerator.Reset();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), (Pair{"Lisbon", 1}));
}

TEST(GameSerializableDictionaryTest, RestoredTableAnswersWithoutRehashing) {
    Dictionary original;
    for (int i = 0; i < 40; ++i) {
        original.Add("country" + std::to_string(i), i);
    }
    for (int i = 0; i < 40; i += 3) {
        original.Remove("country" + std::to_string(i));
    }

    // What a storage round trip does: every stored field assigned as it was written.
    Dictionary restored;
    restored._Buckets = original._Buckets;
    restored._HashCodes = original._HashCodes;
    restored._Next = original._Next;
    restored._Count = original._Count;
    restored._Version = original._Version;
    restored._FreeList = original._FreeList;
    restored._FreeCount = original._FreeCount;
    restored._Keys = original._Keys;
    restored._Values = original._Values;
    restored._Comparer = original._Comparer;

    EXPECT_EQ(restored.Count(), original.Count());
    for (int i = 0; i < 40; ++i) {
        const std::string key = "country" + std::to_string(i);
        EXPECT_EQ(restored.Get(key, -1), i % 3 == 0 ? -1 : i) << key;
    }
    EXPECT_EQ(Enumerate(restored), Enumerate(original));

    // Further edits continue from the stored free list exactly as in the original.
    for (Dictionary* dictionary : {&original, &restored}) {
        dictionary->Add("new0", 100);
        dictionary->Add("new1", 101);
        dictionary->Remove("country1");
    }
    EXPECT_EQ(restored._Keys, original._Keys);
    EXPECT_EQ(restored._Next, original._Next);
    EXPECT_EQ(restored._Buckets, original._Buckets);
}

} // namespace
