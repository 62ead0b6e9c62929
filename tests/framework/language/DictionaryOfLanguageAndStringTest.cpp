#include "framework/language/DictionaryOfLanguageAndString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Korvo::Language {
namespace {

TEST(DictionaryOfLanguageAndStringTest, StoresTranslationsUnderTheFixedLanguageNumbers) {
    DictionaryOfLanguageAndString translations;
    translations.Add(Language::Filipino, "Kabisera");
    translations.Add(Language::EnglishGB, "Capital");
    translations.Add(Language::FrenchFR, "Capitale");

    translations.OnBeforeSerialize();

    // Stored data keeps the numbers, so they must not move.
    std::vector<std::int32_t> numbers;
    for (const Language language : translations.keys) {
        numbers.push_back(static_cast<std::int32_t>(language));
    }
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{21, 1, 4}));

    DictionaryOfLanguageAndString restored;
    restored.keys = translations.keys;
    restored.values = translations.values;
    restored.OnAfterDeserialize();
    EXPECT_EQ(restored.Count(), 3u);
    EXPECT_EQ(restored[Language::FrenchFR], "Capitale");
    EXPECT_EQ(restored[Language::Filipino], "Kabisera");
    EXPECT_FALSE(restored.ContainsKey(Language::German));
}

} // namespace
} // namespace Korvo::Language
