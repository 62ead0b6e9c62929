#include "framework/util/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Korvo {
namespace {

using Dictionary = SerializableDictionary<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;

Pairs PairsOf(const Dictionary& dictionary) {
    return Pairs(dictionary.begin(), dictionary.end());
}

// A dictionary that has seen additions, a replacement and a removal from its middle.
Dictionary Edited() {
    Dictionary dictionary;
    dictionary.Add("Paris", 1);
    dictionary.Add("Rome", 2);
    dictionary.Add("Oslo", 3);
    dictionary.Add("Lima", 4);
    dictionary.Set("Rome", 20);
    dictionary.Remove("Paris");
    dictionary.Set("Kyiv", 5);
    return dictionary;
}

TEST(SerializableDictionaryTest, EnumeratesInInsertionOrderThroughEdits) {
    const Dictionary dictionary = Edited();

    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"Rome", 20}, {"Oslo", 3}, {"Lima", 4}, {"Kyiv", 5}}));
    // Lookups after a removal from the middle still find the pairs that moved up.
    EXPECT_EQ(dictionary["Lima"], 4);
    EXPECT_EQ(dictionary["Kyiv"], 5);
    EXPECT_FALSE(dictionary.ContainsKey("Paris"));
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("Paris", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(dictionary.TryGetValue("Oslo", value));
    EXPECT_EQ(value, 3);
}

TEST(SerializableDictionaryTest, RejectsDuplicateAndMissingKeys) {
    Dictionary dictionary = Edited();

    EXPECT_THROW(dictionary.Add("Oslo", 9), Engine::ArgumentError);
    EXPECT_EQ(dictionary["Oslo"], 3);
    EXPECT_THROW(static_cast<void>(dictionary["Paris"]), Engine::KeyNotFoundError);
    EXPECT_FALSE(dictionary.Remove("Paris"));
    EXPECT_EQ(dictionary.Count(), 4u);
}

TEST(SerializableDictionaryTest, StoreFillsTheListsInEnumerationOrder) {
    Dictionary dictionary = Edited();
    dictionary.keys = {"stale"};
    dictionary.values = {7, 8};

    dictionary.OnBeforeSerialize();

    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"Rome", "Oslo", "Lima", "Kyiv"}));
    EXPECT_EQ(dictionary.values, (std::vector<int>{20, 3, 4, 5}));
}

TEST(SerializableDictionaryTest, StoreAndReloadKeepsEveryPair) {
    Dictionary original = Edited();
    original.OnBeforeSerialize();

    Dictionary restored;
    restored.Add("Berlin", 0); // replaced by the load
    restored.keys = original.keys;
    restored.values = original.values;
    restored.OnAfterDeserialize();

    EXPECT_EQ(PairsOf(restored), PairsOf(original));
    EXPECT_EQ(restored["Kyiv"], 5);
    EXPECT_FALSE(restored.ContainsKey("Berlin"));
}

TEST(SerializableDictionaryTest, LoadRejectsListsOfDifferentLengths) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        const char* message;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {1, 2},
         "there are 3 keys and 2 values after deserialization. Make sure that both key and value types "
         "are serializable."},
        {{}, {1},
         "there are 0 keys and 1 values after deserialization. Make sure that both key and value types "
         "are serializable."},
    };
    for (const Case& c : cases) {
        Dictionary dictionary;
        dictionary.Add("kept?", 1);
        dictionary.keys = c.keys;
        dictionary.values = c.values;
        try {
            dictionary.OnAfterDeserialize();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Engine::Exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(dictionary.Count(), 0u);
    }
}

TEST(SerializableDictionaryTest, LoadRejectsARepeatedKey) {
    Dictionary dictionary;
    dictionary.keys = {"a", "b", "a"};
    dictionary.values = {1, 2, 3};

    EXPECT_THROW(dictionary.OnAfterDeserialize(), Engine::ArgumentError);
}

} // namespace
} // namespace Korvo
