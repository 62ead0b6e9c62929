#include "framework/language/Localisation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LocalisationTestFixture.h"
#include "engine/core/Exceptions.h"
#include "framework/language/LanguageNames.h"
#include "framework/language/LocalisationKey.h"

namespace Korvo::Language {
namespace {

using LocalisationTests::FixtureTable;
using LocalisationTests::LocaleEnvironment;
using ::testing::HasSubstr;

class LocalisationTest : public LocalisationTests::LocalisationFixture {
protected:
    // A device whose locale is `locale`, seen through the platform system.
    void UseDevice(const char* locale) {
        environment.emplace(locale, nullptr, nullptr);
        if (Systems::Get<PlatformSystem>() == nullptr) {
            ASSERT_NE(Systems::CreateSystem<PlatformSystem>(), nullptr);
        }
    }

    // "Greeting" in English, French and German; "EnglishOnly" in English alone.
    FixtureTable GreetingTable(std::vector<std::string> supported, bool useSimilarDialects = true,
                               std::string fallback = "EnglishGB") const {
        return {.supported = std::move(supported),
                .useSimilarDialects = useSimilarDialects,
                .fallback = std::move(fallback),
                .files = {{"EnglishGB", "Greeting = Hello\nEnglishOnly = Only English\n"},
                          {"FrenchFR", "Greeting = Bonjour\n"},
                          {"German", "Greeting = Hallo\n"}}};
    }

    std::optional<LocaleEnvironment> environment;
};

TEST_F(LocalisationTest, CanadianFrenchDeviceFallsBackToFrenchOnlyWithDialectFallback) {
    UseDevice("fr_CA.UTF-8");

    WriteTable(GreetingTable({"FrenchFR", "German"}, true, "German"));
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::FrenchFR);
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), "Bonjour");

    Localisation::ResetForTests();
    WriteTable(GreetingTable({"FrenchFR", "German"}, false, "German"));
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::German);
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), "Hallo");
}

TEST_F(LocalisationTest, ASupportedDeviceLanguageIsTheDisplayLanguage) {
    UseDevice("de_DE.UTF-8");
    WriteTable(GreetingTable({"EnglishGB", "German"}));

    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::German);
    EXPECT_EQ(Localisation::CurrentSystemCulture(), (CultureInfo{"de", "de"}));
}

TEST_F(LocalisationTest, AnOverrideReplacesTheDeviceLanguageAndNoneGivesTheFallbackLanguage) {
    UseDevice("de_DE.UTF-8");
    WriteTable(GreetingTable({"EnglishGB", "FrenchFR", "German"}, true, "EnglishGB"));

    OverrideLanguage(Language::FrenchFR);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::FrenchFR);

    OverrideLanguage(Language::None);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::EnglishGB);
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), "Hello");

    // Removing the override goes back to the device; nothing is cached.
    Localisation::GetOverridenCurrentSystemLanguage = nullptr;
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::German);
}

TEST_F(LocalisationTest, WithoutPlatformSystemOrOverrideTheLanguageIsTheFallback) {
    environment.emplace("de_DE.UTF-8", nullptr, nullptr);
    WriteTable(GreetingTable({"EnglishGB", "German"}, true, "EnglishGB"));

    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::EnglishGB);
}

TEST_F(LocalisationTest, GetLocalisedStringForcesOnlySupportedLanguagesAndIsNullForMissingTexts) {
    WriteTable(GreetingTable({"EnglishGB", "FrenchFR", "German"}));
    OverrideLanguage(Language::German);

    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), "Hallo");
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::FrenchFR), "Bonjour");
    // Italian is not supported: the current language is used instead.
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::Italian), "Hallo");
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::NumOfLanguages), "Hallo");
    EXPECT_EQ(Localisation::GetLocalisedString(LocalisationKey("Greeting"), Language::EnglishGB), "Hello");

    EXPECT_EQ(Localisation::GetLocalisedString("NoSuchKey"), std::nullopt);
    EXPECT_EQ(Localisation::GetLocalisedString(""), std::nullopt);
    EXPECT_EQ(Localisation::GetLocalisedString(LocalisationKey(nullptr)), std::nullopt);
    // No per-key fallback: the German text of an English-only key is null.
    EXPECT_EQ(Localisation::GetLocalisedString("EnglishOnly"), std::nullopt);
    EXPECT_EQ(Localisation::GetLocalisedString("EnglishOnly", Language::EnglishGB), "Only English");
}

TEST_F(LocalisationTest, GetLocalisedStringSwallowsAFailingOverrideProvider) {
    WriteTable(GreetingTable({"EnglishGB"}));
    Localisation::GetOverridenCurrentSystemLanguage = []() -> Language { throw std::runtime_error("provider failed"); };

    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), std::nullopt);
}

TEST_F(LocalisationTest, AnUnsupportedFallbackLanguageLeavesTextsNull) {
    WriteTable(GreetingTable({"German"}, true, "EnglishGB"));

    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::EnglishGB);
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), std::nullopt);
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::German), "Hallo");
}

TEST_F(LocalisationTest, GetSupportedLanguagesIsInEnumerationOrder) {
    WriteTable(GreetingTable({"Filipino", "German", "EnglishGB", "Arabic", "EnglishAU"}));

    EXPECT_EQ(Localisation::GetSupportedLanguages(),
              (std::vector<Language>{Language::EnglishGB, Language::EnglishAU, Language::German, Language::Arabic,
                                     Language::Filipino}));
    EXPECT_TRUE(Localisation::IsLanguageSupported(Language::Arabic));
    EXPECT_FALSE(Localisation::IsLanguageSupported(Language::Dutch));
    EXPECT_FALSE(Localisation::IsLanguageSupported(Language::None));
}

TEST_F(LocalisationTest, WhenDisabledNothingIsLoadedOrSupported) {
    WriteTable(GreetingTable({"EnglishGB"}));
    Localisation::IsEnabled = false;

    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::EnglishGB), std::nullopt);
    EXPECT_TRUE(Localisation::GetSupportedLanguages().empty());
    EXPECT_FALSE(Localisation::IsLanguageValid(Language::EnglishGB));
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), LocalisationData::DefaultFallbackLanguage);

    Localisation::IsEnabled = true;
    EXPECT_EQ(Localisation::GetLocalisedString("Greeting", Language::EnglishGB), "Hello");
}

TEST_F(LocalisationTest, AFailedLoadIsLoggedOnceAndLeavesEveryTextNull) {
    WriteTableFile("LocalisationData.json", R"({"supportedLanguages": ["EnglishGB"], "languageFiles": {"EnglishGB": "en-GB.txt"}})");

    EXPECT_EQ(Localisation::GetLocalisedString("Greeting"), std::nullopt);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), LocalisationData::DefaultFallbackLanguage);
    EXPECT_TRUE(Localisation::GetSupportedLanguages().empty());

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("LocalisationData/en-GB.txt"));
}

TEST_F(LocalisationTest, LanguageCodesNameTheCultureLast) {
    WriteTableOfAllLanguages();
    using enum Language;
    const std::vector<std::pair<Language, std::vector<std::string_view>>> cases = {
        {EnglishGB, {"en", "en-GB"}},      {EnglishUS, {"en", "en-US"}},          {EnglishAU, {"en", "en-AU"}},
        {FrenchFR, {"fr", "fr-FR"}},       {FrenchCA, {"fr", "fr-CA"}},           {Italian, {"it"}},
        {German, {"de"}},                  {SpanishSP, {"es-ES"}},                {SpanishLatin, {"es"}},
        {PortugueseBR, {"pt", "pt-BR"}},   {PortuguesePT, {"pt", "pt-PT"}},       {Japanese, {"ja"}},
        {ChineseSimplified, {"zh_CN", "zh-CN"}}, {ChineseTraditional, {"zh_TW", "zh-TW"}}, {Korean, {"ko"}},
        {Arabic, {"ar"}},                  {Russian, {"ru"}},                     {Turkish, {"tr"}},
        {Dutch, {"nl"}},                   {Hindi, {"hi"}},                       {Filipino, {"fil"}},
    };
    for (const auto& [language, codes] : cases) {
        const std::span<const std::string_view> actual = Localisation::GetLanguageCodesForLanguage(language);
        EXPECT_EQ(std::vector<std::string_view>(actual.begin(), actual.end()), codes) << GetLanguageName(language);
        OverrideLanguage(language);
        EXPECT_EQ(Localisation::CurrentSystemCulture().name, codes.back());
    }
    OverrideLanguage(ChineseTraditional);
    EXPECT_EQ(Localisation::CurrentSystemCulture().icuLocaleId, "zh_TW");
}

TEST_F(LocalisationTest, LanguageCodesOfNonLanguagesRaise) {
    for (const auto& [language, message] :
         {std::pair{Language::None, "Could not find language code for Language: None"},
          std::pair{Language::NumOfLanguages, "Could not find language code for Language: NumOfLanguages"}}) {
        try {
            Localisation::GetLanguageCodesForLanguage(language);
            ADD_FAILURE() << message;
        } catch (const Engine::Exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

struct DeviceCase {
    const char* locale;
    Language expected;
};

TEST_F(LocalisationTest, GetLanguageFromDeviceLanguageMapsLanguageAndCulture) {
    using enum Language;
    const std::vector<DeviceCase> cases = {
        {"ar_EG.UTF-8", Arabic},      {"nl_NL", Dutch},         {"de_AT", German},        {"it_IT", Italian},
        {"ja_JP", Japanese},          {"ko_KR", Korean},        {"ru_RU", Russian},       {"tr_TR", Turkish},
        {"hi_IN", Hindi},             {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified},
        {"zh_TW", ChineseTraditional}, {"zh_HK", ChineseTraditional}, {"fr_FR", FrenchFR}, {"fr_BE", FrenchFR},
        {"fr_CA", FrenchCA},          {"pt_BR", PortugueseBR},  {"pt_PT", PortuguesePT},  {"es_ES", SpanishSP},
        {"es_419", SpanishLatin},     {"es_MX", SpanishSP},     {"en_AU", EnglishAU},     {"en_US", EnglishUS},
        {"en_GB", EnglishGB},         {"en_NZ", EnglishGB},     {"fil_PH", Filipino},     {"sv_SE", EnglishGB},
        {"C", EnglishGB},
    };
    for (const DeviceCase& c : cases) {
        EXPECT_EQ(Localisation::GetLanguageFromDeviceLanguage(Engine::DeviceLocale::FromEnvironment(c.locale, "", "")),
                  c.expected)
            << c.locale;
    }
    const LocaleEnvironment device("pt_BR.UTF-8", nullptr, nullptr);
    EXPECT_EQ(Localisation::GetLanguageFromDeviceLanguage(), PortugueseBR);
}

struct OrdinalCase {
    Language language;
    int num;
    const char* full;
    const char* suffix;
};

TEST_F(LocalisationTest, OrdinalsFollowTheRulesOfEachLanguage) {
    using enum Language;
    const std::vector<OrdinalCase> cases = {
        {EnglishGB, 1, "1st", "st"},     {EnglishGB, 2, "2nd", "nd"},       {EnglishGB, 3, "3rd", "rd"},
        {EnglishGB, 4, "4th", "th"},     {EnglishGB, 11, "11th", "th"},     {EnglishGB, 12, "12th", "th"},
        {EnglishGB, 13, "13th", "th"},   {EnglishGB, 21, "21st", "st"},     {EnglishGB, 22, "22nd", "nd"},
        {EnglishGB, 23, "23rd", "rd"},   {EnglishGB, 101, "101st", "st"},   {EnglishGB, 111, "111th", "th"},
        {EnglishGB, 112, "112th", "th"}, {EnglishGB, 113, "113th", "th"},   {EnglishUS, 2, "2nd", "nd"},
        {EnglishAU, 3, "3rd", "rd"},     {Hindi, 1, "1st", "st"},           {Filipino, 12, "12th", "th"},
        {ChineseSimplified, 23, "23rd", "rd"},
        {FrenchFR, 1, "1er", "er"},      {FrenchFR, 2, "2e", "e"},          {FrenchFR, 3, "3e", "e"},
        {FrenchFR, 21, "21e", "e"},
        {FrenchCA, 1, "1er", "er"},      {FrenchCA, 3, "3ème", "ème"},      {FrenchCA, 4, "4e", "e"},
        {FrenchCA, 23, "23e", "e"},
        {Italian, 5, "5°", "°"},         {German, 5, "5.", "."},            {Arabic, 5, "5.", "."},
        {Turkish, 5, "5.", "."},         {SpanishSP, 5, "5.º", ".º"},       {SpanishLatin, 5, "5.º", ".º"},
        {PortugueseBR, 5, "5º", "º"},    {PortuguesePT, 5, "5º", "º"},      {Japanese, 5, "5位", "位"},
        {ChineseTraditional, 5, "第5", "第"}, {Korean, 5, "5위", "위"},      {Dutch, 5, "5e", "e"},
        {Russian, 1, "1ый", "ый"},       {Russian, 2, "2ой", "ой"},         {Russian, 3, "3ий", "ий"},
        {Russian, 4, "4ый", "ый"},       {Russian, 6, "6ой", "ой"},         {Russian, 7, "7ой", "ой"},
        {Russian, 8, "8ой", "ой"},       {Russian, 9, "9ый", "ый"},         {Russian, 12, "12ой", "ой"},
        {Russian, 13, "13ий", "ий"},     {Russian, 16, "16ый", "ый"},       {Russian, 17, "17ый", "ый"},
        {Russian, 23, "23ий", "ий"},     {Russian, 26, "26ый", "ый"},       {Russian, 32, "32ой", "ой"},
    };
    WriteTableOfAllLanguages();
    for (const OrdinalCase& c : cases) {
        OverrideLanguage(c.language);
        EXPECT_EQ(Localisation::GetLocalisedOrdinal(c.num), c.full) << GetLanguageName(c.language) << " " << c.num;
        EXPECT_EQ(Localisation::GetLocalisedOrdinal(c.num, true), c.suffix) << GetLanguageName(c.language) << " " << c.num;
    }
}

TEST_F(LocalisationTest, OrdinalsOfZeroOrLessArePlainNumbers) {
    WriteTableOfAllLanguages();
    for (const Language language : {Language::EnglishGB, Language::ChineseTraditional, Language::Russian}) {
        OverrideLanguage(language);
        EXPECT_EQ(Localisation::GetLocalisedOrdinal(0), "0");
        EXPECT_EQ(Localisation::GetLocalisedOrdinal(-3, true), "-3");
    }
}

} // namespace
} // namespace Korvo::Language
