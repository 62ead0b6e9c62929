#include "framework/platform/PlatformLanguage.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceLocale.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/PlatformSystem.h"
#include "tests/framework/language/LocalisationTestFixture.h"

namespace PlatformTests {
namespace {

using Korvo::Language::Language;
using Korvo::Language::Localisation;
using LocalisationTests::LocaleEnvironment;

TEST(PlatformLanguageTest, ReportsTheLanguageOfTheLocaleEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    for (const Case& c : {
             Case{"fr_CA.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", Language::FrenchCA},
             Case{nullptr, "de_DE.UTF-8", "it_IT.UTF-8", Language::German},
             Case{"", "", "pt_BR.UTF-8", Language::PortugueseBR},
             Case{nullptr, nullptr, "zh_TW.UTF-8", Language::ChineseTraditional},
             Case{nullptr, nullptr, "es_419", Language::SpanishLatin},
             Case{nullptr, nullptr, "en_US.UTF-8", Language::EnglishUS},
             Case{"C", nullptr, "ja_JP.UTF-8", Language::EnglishGB},
             Case{nullptr, nullptr, nullptr, Language::EnglishGB},
         }) {
        const LocaleEnvironment environment(c.lcAll, c.lcMessages, c.lang);
        const Korvo::PlatformLanguage module;
        const Korvo::IPlatformLanguage& asInterface = module;
        const Engine::DeviceLocale locale =
            Engine::DeviceLocale::FromEnvironment(c.lcAll ? c.lcAll : "", c.lcMessages ? c.lcMessages : "", c.lang ? c.lang : "");
        SCOPED_TRACE(locale.cultureName);
        EXPECT_EQ(asInterface.CurrentSystemLanguage(), c.expected);
        EXPECT_EQ(module.CurrentSystemLanguage(), Localisation::GetLanguageFromDeviceLanguage(locale));
    }
}

// A language module standing for a device set to German.
class GermanDevice : public Korvo::PlatformLanguage {
public:
    Language CurrentSystemLanguage() const override { return Language::German; }
};

class LocalisationAsksTheModuleTest : public LocalisationTests::LocalisationFixture {};

TEST_F(LocalisationAsksTheModuleTest, TheDisplayLanguageIsThePlatformModulesUnlessOverridden) {
    WriteTableOfAllLanguages();
    const LocaleEnvironment environment("fr_FR.UTF-8", nullptr, nullptr);
    Korvo::PlatformSystem* platform = Korvo::Systems::CreateSystem<Korvo::PlatformSystem>();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::FrenchFR);

    platform->platformLanguage = std::make_shared<GermanDevice>();
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::German);

    OverrideLanguage(Language::Italian);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::Italian);
}

TEST_F(LocalisationAsksTheModuleTest, WithoutTheModuleTheLanguageIsTheTablesFallback) {
    WriteTable({.supported = {"EnglishGB", "FrenchFR", "German"}, .fallback = "German"});
    const LocaleEnvironment environment("fr_FR.UTF-8", nullptr, nullptr);
    Korvo::PlatformSystem* platform = Korvo::Systems::CreateSystem<Korvo::PlatformSystem>();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::FrenchFR);

    platform->Cleanup();
    EXPECT_EQ(Localisation::CurrentSystemLanguage(), Language::German);
}

} // namespace
} // namespace PlatformTests
