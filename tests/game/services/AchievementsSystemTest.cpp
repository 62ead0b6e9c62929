// The achievements system declares the game's achievements at start-up, so that the game service
// knows every one of them once the player signs in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/GameServiceAchievements.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

class AchievementsSystemTest : public GameServicesFixture {};

TEST_F(AchievementsSystemTest, TheGameServiceKnowsEveryAchievementOnceSignedIn) {
    Boot();
    EXPECT_EQ(Services().GameService(), nullptr);
    Services().ActivateGameService();
    Services::IGameService* service = Services().GameService();
    ASSERT_NE(service, nullptr);

    bool signedIn = false;
    service->Authenticate([&](bool success, const Services::LocalUser&) { signedIn = success; });
    Step(2);
    ASSERT_TRUE(signedIn);

    std::vector<std::string> loaded;
    service->LoadAchievements([&](bool success, const std::vector<Services::AchievementProgress>& achievements) {
        EXPECT_TRUE(success);
        for (const Services::AchievementProgress& achievement : achievements) {
            loaded.push_back(achievement.id);
            EXPECT_EQ(achievement.percent, 0.0);
        }
    });
    Step(2);

    std::vector<std::string> declared;
    for (const Services::AchievementDescription& achievement : GameServiceAchievements::Descriptions()) {
        declared.push_back(achievement.id);
    }
    EXPECT_EQ(loaded, declared);
}

} // namespace
