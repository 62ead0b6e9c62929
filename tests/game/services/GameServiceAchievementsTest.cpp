// The achievements the game declares: exactly those the modes name plus the four fixed ones, each
// with a name and a description in the game's translation table.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/core/KorvoRegistration.h"
#include "framework/core/Systems.h"
#include "framework/language/Language.h"
#include "framework/language/LocalisationData.h"
#include "game/ZemloApplication.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/GameServiceIds.h"
#include "game/services/GameServiceAchievements.h"
#include "game/services/SavedGameModeGUIDs.h"

namespace {

// Registers the framework's types and then the game's on a bare runtime, without booting the game.
// That is the set-up in which the tests create modes from their GUIDs.
class GameServiceAchievementsTest : public ::testing::Test {
protected:
    GameServiceAchievementsTest() {
        Korvo::Systems::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        Korvo::RegisterKorvoTypes(runtime->Types());
        ZemloApplication::RegisterZemloTypes(runtime->Types());
    }
    ~GameServiceAchievementsTest() override {
        // The runtime goes before the systems are reset, so the next test starts with neither.
        runtime.reset();
        Korvo::Systems::ResetForTests();
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(GameServiceAchievementsTest, DeclaresEveryAchievementOfTheModesAndTheFixedOnesOnce) {
    // Starts with the four fixed ids. As it is a set, an id named by several modes is still
    // expected once.
    std::set<std::string> expected = {GameServiceIds::Streak5Achievement, GameServiceIds::Streak25Achievement,
                                      GameServiceIds::Streak50Achievement, GameServiceIds::ExplorerAchievement};
    for (const std::string_view guid : SavedGameModeGUIDs) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(std::string(guid));
        // A mode may lack any of the three achievements. An empty optional adds nothing to the
        // expected set.
        for (const std::optional<std::string>& id :
             {mode->ProAchievementId(), mode->MasterAchievementId(), mode->LifetimeScoreAchievementId()}) {
            if (id) {
                expected.insert(*id);
            }
        }
    }

    std::map<std::string, int> declared;
    for (const Services::AchievementDescription& achievement : GameServiceAchievements::Descriptions()) {
        // Counting per id, instead of inserting into a set, is what lets a second declaration of
        // the same id show up. A new key starts at zero.
        ++declared[achievement.id];
        // An id is 18 characters long, like "ZmGolUByxRmXBYQ0DV".
        EXPECT_EQ(achievement.id.size(), 18u) << achievement.id;
    }
    std::set<std::string> declaredIds;
    for (const auto& [id, count] : declared) {
        EXPECT_EQ(count, 1) << id << " is declared more than once";
        declaredIds.insert(id);
    }
    // Equality of the sets works both ways: an id that a mode names but nobody declares fails, and
    // so does a declared id that no mode names.
    EXPECT_EQ(declaredIds, expected);
}

TEST_F(GameServiceAchievementsTest, EveryNameAndDescriptionIsInTheTranslationTable) {
    const std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    // The content root is shared by the whole process. It is put back right after the load, before
    // the checks, so later tests find the old one.
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    const auto table = Korvo::Language::LocalisationData::LoadFromResources("LocalisationData");
    Engine::Application::SetContentRoot(previousRoot);

    std::set<std::string> keys;
    for (const Services::AchievementDescription& achievement : GameServiceAchievements::Descriptions()) {
        for (const std::string& key : {achievement.nameKey, achievement.descriptionKey}) {
            // insert reports false for a key already seen. Names and descriptions share one set,
            // so a name that reuses some description's key fails too.
            EXPECT_TRUE(keys.insert(key).second) << key << " names two texts";
            const std::string* text = table.FindTranslationForKey(key, Korvo::Language::Language::EnglishGB);
            // The null test comes first, so a key without a translation is reported and not
            // dereferenced.
            EXPECT_TRUE(text != nullptr && !text->empty()) << key << " has no English text";
        }
    }
}

} // namespace
