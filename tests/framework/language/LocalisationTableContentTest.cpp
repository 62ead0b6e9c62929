// The game's own translation table, as the build copies it into the content root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/language/LanguageNames.h"
#include "framework/language/LocalisationData.h"

namespace Korvo::Language {
namespace {

class LocalisationTableContentTest : public ::testing::Test {
protected:
    LocalisationTableContentTest() : previousRoot(Engine::Application::ContentRoot()) {
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    }
    ~LocalisationTableContentTest() override { Engine::Application::SetContentRoot(previousRoot); }

private:
    std::filesystem::path previousRoot;
};

TEST_F(LocalisationTableContentTest, EveryKeyHasATextInEverySupportedLanguage) {
    const LocalisationData table = LocalisationData::LoadFromResources("LocalisationData");
    ASSERT_FALSE(table.Translations().empty());
    ASSERT_NE(table.GetSupportedLanguages(), LanguageBitmask::None);

    std::vector<std::string> missing;
    for (const LocalisationData::Translation& translation : table.Translations()) {
        for (int value = 1; value < static_cast<int>(Language::NumOfLanguages); ++value) {
            const auto language = static_cast<Language>(value);
            if (!table.IsLanguageSupported(language)) {
                continue;
            }
            const std::string* text = table.FindTranslationForKey(translation.key, language);
            if (text == nullptr || text->empty()) {
                missing.push_back(translation.key + " (" + GetLanguageName(language) + ")");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing, first: " << missing.front();
}

} // namespace
} // namespace Korvo::Language
