#include "framework/language/LocalisationData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LocalisationTestFixture.h"
#include "engine/core/Exceptions.h"
#include "framework/language/LanguageNames.h"

namespace Korvo::Language {
namespace {

using LocalisationTests::FixtureTable;
using Translation = LocalisationData::Translation;
using ::testing::HasSubstr;

Translation MakeTranslation(std::string key, std::vector<std::pair<Language, std::string>> texts) {
    DictionaryOfLanguageAndString strings;
    for (auto& [language, text] : texts) {
        strings.Add(language, std::move(text));
    }
    return Translation{std::move(key), std::move(strings)};
}

std::vector<std::string> KeysOf(const LocalisationData& table) {
    std::vector<std::string> keys;
    for (const Translation& translation : table.Translations()) {
        keys.push_back(translation.key);
    }
    return keys;
}

// The message of the error GetTranslationForKey raises, or "" when it raises none.
template <class Error>
std::string MessageOf(const LocalisationData& table, std::string_view key, Language language) {
    try {
        table.GetTranslationForKey(key, language);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(LanguageBitmaskTest, FlagIsOneShiftedByTheLanguageValue) {
    EXPECT_EQ(static_cast<int>(ToLanguageBitmask(Language::EnglishGB)), 2);
    EXPECT_EQ(static_cast<int>(ToLanguageBitmask(Language::Filipino)), 2097152);
    EXPECT_EQ(ToLanguageBitmask(Language::Arabic), LanguageBitmask::Arabic);
    EXPECT_EQ(ToLanguageBitmask(Language::None), LanguageBitmask::None);
    EXPECT_EQ(ToLanguageBitmask(Language::NumOfLanguages), LanguageBitmask::None);
    EXPECT_EQ(ToLanguageBitmask(static_cast<Language>(40)), LanguageBitmask::None);

    const LanguageBitmask mask = LanguageBitmask::German | LanguageBitmask::Hindi;
    EXPECT_TRUE(HasLanguage(mask, Language::German));
    EXPECT_TRUE(HasLanguage(mask, Language::Hindi));
    EXPECT_FALSE(HasLanguage(mask, Language::Dutch));
    EXPECT_FALSE(HasLanguage(static_cast<LanguageBitmask>(-1), Language::None));
}

TEST(LanguageNamesTest, EveryLanguageNameParsesBack) {
    for (int value = 0; value <= static_cast<int>(Language::NumOfLanguages); ++value) {
        const auto language = static_cast<Language>(value);
        EXPECT_EQ(ParseLanguageName(GetLanguageName(language)), language) << value;
    }
    EXPECT_EQ(GetLanguageName(Language::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(GetLanguageName(static_cast<Language>(40)), "40");
    EXPECT_EQ(ParseLanguageName("englishgb"), std::nullopt);
}

TEST(LocalisationDataTest, GetTranslationForKeyRaisesTheDesignedErrors) {
    std::vector<Translation> translations;
    translations.push_back(MakeTranslation("Hello", {{Language::EnglishGB, "Hello"}}));
    translations.push_back(Translation{"Bare", std::nullopt});
    const LocalisationData table(std::move(translations), LanguageBitmask::EnglishGB | LanguageBitmask::German, false);

    EXPECT_EQ(MessageOf<Engine::ArgumentError>(table, "", Language::EnglishGB), "Argument key is required");
    EXPECT_EQ(MessageOf<Engine::ArgumentError>(table, "Hello", Language::None), "Invalid language argument");
    EXPECT_EQ(MessageOf<Engine::ArgumentError>(table, "Hello", Language::Italian), "Language Italian is not supported!");
    EXPECT_EQ(MessageOf<Engine::ArgumentError>(table, "Hello", Language::NumOfLanguages),
              "Language NumOfLanguages is not supported!");
    EXPECT_EQ(MessageOf<Engine::Exception>(table, "Goodbye", Language::EnglishGB),
              "There is no translation with the key Goodbye");
    EXPECT_EQ(MessageOf<Engine::Exception>(table, "Bare", Language::German),
              "Translation with key Bare does not have a translation for German");
    // Matching is exact and case-sensitive.
    EXPECT_EQ(MessageOf<Engine::Exception>(table, "hello", Language::EnglishGB),
              "There is no translation with the key hello");
}

TEST(LocalisationDataTest, AKeyWithoutTheLanguageYieldsNullNotTheFallbackText) {
    std::vector<Translation> translations;
    translations.push_back(MakeTranslation("Hello", {{Language::EnglishGB, "Hello"}, {Language::German, "Hallo"}}));
    const LocalisationData table(std::move(translations),
                                 LanguageBitmask::EnglishGB | LanguageBitmask::German | LanguageBitmask::Dutch, true);

    EXPECT_EQ(table.GetTranslationForKey("Hello", Language::German), "Hallo");
    EXPECT_EQ(table.GetTranslationForKey("Hello", Language::Dutch), std::nullopt);
    EXPECT_EQ(table.FindTranslationForKey("Hello", Language::Dutch), nullptr);
}

TEST(LocalisationDataTest, FindTranslationForKeyIsNullWhereTheLookupWouldRaise) {
    std::vector<Translation> translations;
    translations.push_back(MakeTranslation("Hello", {{Language::EnglishGB, "Hello"}}));
    translations.push_back(Translation{"Bare", std::nullopt});
    const LocalisationData table(std::move(translations), LanguageBitmask::EnglishGB, false);

    EXPECT_EQ(table.FindTranslationForKey("", Language::EnglishGB), nullptr);
    EXPECT_EQ(table.FindTranslationForKey("Hello", Language::None), nullptr);
    EXPECT_EQ(table.FindTranslationForKey("Hello", Language::German), nullptr);
    EXPECT_EQ(table.FindTranslationForKey("Missing", Language::EnglishGB), nullptr);
    EXPECT_EQ(table.FindTranslationForKey("Bare", Language::EnglishGB), nullptr);
    ASSERT_NE(table.FindTranslationForKey("Hello", Language::EnglishGB), nullptr);
    EXPECT_EQ(*table.FindTranslationForKey("Hello", Language::EnglishGB), "Hello");
}

TEST(LocalisationDataTest, TheFirstTranslationOfARepeatedKeyWins) {
    std::vector<Translation> translations;
    translations.push_back(MakeTranslation("A", {{Language::EnglishGB, "first"}}));
    translations.push_back(MakeTranslation("B", {{Language::EnglishGB, "other"}}));
    translations.push_back(MakeTranslation("A", {{Language::EnglishGB, "second"}, {Language::German, "zweite"}}));
    const LocalisationData table(std::move(translations), LanguageBitmask::EnglishGB | LanguageBitmask::German, false);

    EXPECT_EQ(table.GetTranslationForKey("A", Language::EnglishGB), "first");
    EXPECT_EQ(table.GetTranslationForKey("A", Language::German), std::nullopt);
}

TEST(LocalisationDataTest, LookupsStillWorkAfterTheTableMoves) {
    // Short keys are stored inside the translations, so the index must follow them.
    std::vector<Translation> translations;
    for (int i = 0; i < 50; ++i) {
        // Appended rather than "K" + text: GCC 12 reports a false -Wrestrict for that at -O3.
        std::string key = "K";
        key += std::to_string(i);
        std::string text = "t";
        text += std::to_string(i);
        translations.push_back(MakeTranslation(key, {{Language::EnglishGB, text}}));
    }
    LocalisationData first(std::move(translations), LanguageBitmask::EnglishGB, false);
    LocalisationData moved(std::move(first));
    LocalisationData assigned;
    assigned = std::move(moved);

    EXPECT_EQ(assigned.GetTranslationForKey("K0", Language::EnglishGB), "t0");
    EXPECT_EQ(assigned.GetTranslationForKey("K49", Language::EnglishGB), "t49");
}

struct FallbackCase {
    Language wanted;
    LanguageBitmask supported;
    Language expected;
};

TEST(LocalisationDataTest, GetFallbackLanguageTriesSimilarDialectsInOrder) {
    using enum Language;
    using B = LanguageBitmask;
    const std::vector<FallbackCase> cases = {
        {EnglishGB, B::EnglishUS | B::EnglishAU, EnglishUS},
        {EnglishGB, B::EnglishAU, EnglishAU},
        {EnglishUS, B::EnglishGB | B::EnglishAU, EnglishGB},
        {EnglishUS, B::EnglishAU, EnglishAU},
        {EnglishAU, B::EnglishGB | B::EnglishUS, EnglishGB},
        {EnglishAU, B::EnglishUS, EnglishUS},
        {FrenchFR, B::FrenchCA, FrenchCA},
        {FrenchCA, B::FrenchFR, FrenchFR},
        {SpanishSP, B::SpanishLatin, SpanishLatin},
        {SpanishLatin, B::SpanishSP, SpanishSP},
        {PortugueseBR, B::PortuguesePT, PortuguesePT},
        {PortuguesePT, B::PortugueseBR, PortugueseBR},
        {ChineseSimplified, B::ChineseTraditional, ChineseTraditional},
        {ChineseTraditional, B::ChineseSimplified, ChineseSimplified},
        // No supported dialect, or a language without dialects: the fallback language.
        {FrenchCA, B::EnglishUS, Dutch},
        {Italian, B::EnglishGB | B::EnglishUS, Dutch},
        {None, B::EnglishGB, Dutch},
    };
    for (const FallbackCase& c : cases) {
        const LocalisationData table({}, c.supported, true, Dutch);
        EXPECT_EQ(table.GetFallbackLanguage(c.wanted), c.expected) << GetLanguageName(c.wanted);
    }
}

TEST(LocalisationDataTest, WithoutDialectFallbackTheFallbackLanguageIsFinalEvenIfUnsupported) {
    const LocalisationData table({}, LanguageBitmask::FrenchFR, false, Language::Dutch);
    EXPECT_EQ(table.GetFallbackLanguage(Language::FrenchCA), Language::Dutch);
    EXPECT_FALSE(table.IsLanguageSupported(Language::Dutch));
}

class LocalisationDataLoadTest : public LocalisationTests::LocalisationFixture {};

TEST_F(LocalisationDataLoadTest, ReadsSettingsAndTextsOfEveryLanguageFile) {
    WriteTable({.supported = {"German", "EnglishGB"},
                .useSimilarDialects = true,
                .fallback = "German",
                .files = {{"EnglishGB", "# Greetings\nHello = Hello, {0}!\n\nBye = Goodbye\n"},
                          {"German", "# Greetings\nHello = Hallo, {0}!\n  # indented comment\nBye = Tschüss\nBye = Ciao\n"}}});

    const LocalisationData table = LocalisationData::LoadFromResources("LocalisationData");

    EXPECT_EQ(table.GetSupportedLanguages(), LanguageBitmask::German | LanguageBitmask::EnglishGB);
    EXPECT_TRUE(table.UseSimilarDialectsAsPrimaryFallback());
    EXPECT_EQ(table.FallbackLanguage(), Language::German);
    EXPECT_EQ(KeysOf(table), (std::vector<std::string>{"Hello", "Bye"}));
    EXPECT_EQ(table.GetTranslationForKey("Hello", Language::EnglishGB), "Hello, {0}!");
    EXPECT_EQ(table.GetTranslationForKey("Bye", Language::German), "Tschüss");
}

TEST_F(LocalisationDataLoadTest, KeysKeepTheOrderOfEnglishThenOfTheOtherFilesAsListed) {
    WriteTable({.supported = {"EnglishGB", "German", "Dutch"},
                .files = {{"Dutch", "OnlyDutch = n\nShared2 = n2\nShared1 = n1\nDutchAndGerman = nd\n"},
                          {"EnglishGB", "Shared1 = e1\nShared2 = e2\n"},
                          {"German", "OnlyGerman = g\nDutchAndGerman = gd\n"}}});

    const LocalisationData table = LocalisationData::LoadFromResources("LocalisationData");

    EXPECT_EQ(KeysOf(table),
              (std::vector<std::string>{"Shared1", "Shared2", "OnlyDutch", "DutchAndGerman", "OnlyGerman"}));
    EXPECT_EQ(table.GetTranslationForKey("Shared2", Language::Dutch), "n2");
    EXPECT_EQ(table.GetTranslationForKey("DutchAndGerman", Language::German), "gd");
    EXPECT_EQ(table.GetTranslationForKey("OnlyGerman", Language::EnglishGB), std::nullopt);
}

TEST_F(LocalisationDataLoadTest, LinesAreSplitAtTheFirstSeparatorAndTextsUnescaped) {
    WriteTable({.supported = {"EnglishGB"},
                .files = {{"EnglishGB", "\xEF\xBB\xBF"
                                        "First = one\r\n"
                                        "Equation = a = b\n"
                                        "Escapes = line\\nbreak\\ttab\\\\slash \\q\\\n"
                                        "  Padded   =  spaced text  \n"
                                        "Empty =\n"
                                        "Repeated = first\n"
                                        "Repeated = second\n"
                                        "Last = no newline"}}});

    const LocalisationData table = LocalisationData::LoadFromResources("LocalisationData");

    const auto text = [&](std::string_view key) { return table.GetTranslationForKey(key, Language::EnglishGB); };
    EXPECT_EQ(text("First"), "one");
    EXPECT_EQ(text("Equation"), "a = b");
    EXPECT_EQ(text("Escapes"), "line\nbreak\ttab\\slash \\q\\");
    EXPECT_EQ(text("Padded"), " spaced text  ");
    EXPECT_EQ(text("Empty"), "");
    EXPECT_EQ(text("Repeated"), "first");
    EXPECT_EQ(text("Last"), "no newline");
    EXPECT_EQ(KeysOf(table), (std::vector<std::string>{"First", "Equation", "Escapes", "Padded", "Empty", "Repeated", "Last"}));
}

struct BadTableCase {
    const char* what;
    std::string settings; // empty: a valid settings file listing EnglishGB
    std::string englishText;
    std::string expectedInMessage;
};

TEST_F(LocalisationDataLoadTest, BadContentRaisesAnErrorNamingTheFileAndTheFault) {
    const std::string validSettings =
        R"({"supportedLanguages": ["EnglishGB"], "languageFiles": {"EnglishGB": "EnglishGB.txt"}})";
    const std::vector<BadTableCase> cases = {
        {"line without separator", "", "# c\nGood = yes\nBad line\n", "LocalisationData/EnglishGB.txt:3: expected \"Key = Text\""},
        {"key with a space", "", "A key = text\n", "LocalisationData/EnglishGB.txt:1: the key \"A key\" contains a space"},
        {"no key", "", "  = text\n", "LocalisationData/EnglishGB.txt:1: the line has no key"},
        {"malformed settings", "{\"supportedLanguages\": [", "", "LocalisationData/LocalisationData.json: "},
        {"unknown language", R"({"supportedLanguages": ["Klingon"], "languageFiles": {}})", "",
         "LocalisationData/LocalisationData.json: supportedLanguages names an unknown language: \"Klingon\""},
        {"missing languages", R"({"languageFiles": {}})", "",
         "LocalisationData/LocalisationData.json: supportedLanguages must be a list of languages"},
        {"missing file", R"({"supportedLanguages": [], "languageFiles": {"German": "de.txt"}})", "",
         "LocalisationData/de.txt"},
    };
    for (const BadTableCase& c : cases) {
        WriteTableFile("LocalisationData.json", c.settings.empty() ? validSettings : c.settings);
        WriteTableFile("EnglishGB.txt", c.englishText);
        try {
            LocalisationData::LoadFromResources("LocalisationData");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Engine::Exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expectedInMessage)) << c.what;
        }
    }
}

TEST_F(LocalisationDataLoadTest, AMissingTableNamesTheSettingsFile) {
    try {
        LocalisationData::LoadFromResources("LocalisationData");
        FAIL() << "no error";
    } catch (const Engine::Exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"LocalisationData/LocalisationData.json\""));
        EXPECT_THAT(error.what(), HasSubstr((root / "Resources" / "LocalisationData" / "LocalisationData.json").string()));
    }
}

} // namespace
} // namespace Korvo::Language
