// The achievements module over the local game service: the one sign-in (which also opens the
// leaderboards and the player's display name), the cache it loads, and progress reports.

#include "framework/platform/Achievements.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlayerInfo.h"
#include "tests/framework/platform/LocalServicesFixture.h"

namespace PlatformTests {
namespace {

using Korvo::Achievements;

// The tests give these different histories: one partly done, one complete, one never reported, one
// unlocked after sign-in. The id "not-declared" is kept out of the list so that tests can use it
// as an unknown one.
const std::vector<Services::AchievementDescription> declared = {
    {"ach-half", "Achievement_Half_Name", "Achievement_Half_Description"},
    {"ach-full", "Achievement_Full_Name", "Achievement_Full_Description"},
    {"ach-never", "Achievement_Never_Name", "Achievement_Never_Description"},
    {"ach-later", "Achievement_Later_Name", "Achievement_Later_Description"},
};

// Offers two views of the same progress: StoredPercent() reads it through a separate service,
// UnlockedAnswer() asks the module and its cache. Comparing them shows what reached the service
// and what the module still believes.
class AchievementsTest : public LocalServicesFixture {
protected:
    void Start() {
        // The qualified name is needed, as this method hides the base's Start() and would
        // otherwise call itself. The declarations follow at once, so they are in place before a
        // test signs in and the cache is loaded.
        LocalServicesFixture::Start();
        Services().DeclareAchievements(declared);
    }

    Achievements& Module() { return *platform->achievements; }

    // Reports progress as the device's user through a service of its own, as an earlier run would.
    void ReportEarlier(const std::string& achievementId, double percent) {
        const std::unique_ptr<Services::LocalGameService> service = OtherService();
        service->RegisterAchievements(declared);
        bool reported = false;
        // The answer is delivered by Pump(), so `reported` stays false until then. The callback
        // refers to a local, which is why the service is pumped before this method returns.
        service->ReportProgress(achievementId, percent, [&](bool success) { reported = success; });
        service->Pump();
        ASSERT_TRUE(reported) << achievementId;
    }

    // The device's user's progress on `achievementId` as the service's file holds it.
    double StoredPercent(const std::string& achievementId) {
        const std::unique_ptr<Services::LocalGameService> service = OtherService();
        service->RegisterAchievements(declared);
        // The value -1 means that no entry was found, which keeps a missing achievement apart from
        // one that is listed with 0 percent.
        double percent = -1.0;
        service->LoadAchievements([&](bool, const std::vector<Services::AchievementProgress>& achievements) {
            for (const Services::AchievementProgress& achievement : achievements) {
                if (achievement.id == achievementId) {
                    percent = achievement.percent;
                }
            }
        });
        service->Pump();
        return percent;
    }

    // The module's answer for `achievementType`, which must come before the call returns.
    std::optional<float> UnlockedAnswer(const std::string& achievementType) {
        // Answers are collected in a list so that none, or more than one, is noticed as well as a
        // wrong one. After a failure the empty optional equals no number, so the caller's
        // comparison fails too.
        std::vector<std::tuple<std::string, std::string, float>> answers;
        Module().IsAchievementUnlocked(Account, achievementType,
                                       [&](const std::string& account, const std::string& type, float percent) {
                                           answers.emplace_back(account, type, percent);
                                       });
        if (answers.size() != 1 || std::get<0>(answers[0]) != Account || std::get<1>(answers[0]) != achievementType) {
            ADD_FAILURE() << "expected one answer for " << achievementType << " before returning";
            return std::nullopt;
        }
        return std::get<2>(answers[0]);
    }
};

TEST_F(AchievementsTest, SignInOpensAchievementsLeaderboardsAndTheDisplayName) {
    Start();
    std::vector<std::pair<std::string, std::string>> names;
    // Clears the list before each query, so the result holds only that query's answers. Before
    // sign-in there is still one answer, with an empty name and the account passed back.
    const auto displayName = [&] {
        names.clear();
        platform->playerInfo->GetPlatformDisplayName(
            Account, [&](std::string name, Korvo::Players::PlatformAccountId id) { names.emplace_back(name, id.id); });
        return names;
    };
    using Names = std::vector<std::pair<std::string, std::string>>;

    EXPECT_FALSE(Module().AreAchievementsAvailableForPlayer(Account));
    EXPECT_FALSE(platform->leaderboards->AreLeaderboardsAvailableForPlayer(Account));
    EXPECT_EQ(displayName(), (Names{{"", Account}}));
    EXPECT_FALSE(Module().CachedAchievements().has_value());

    SignIn();
    const std::string userName = Services().GameService()->GetLocalUser().userName;
    ASSERT_FALSE(userName.empty());
    EXPECT_TRUE(Module().AreAchievementsAvailableForPlayer(Account));
    EXPECT_TRUE(Module().AreAchievementsAvailableForPlayer("any other account")) << "the account is not consulted";
    EXPECT_TRUE(platform->leaderboards->AreLeaderboardsAvailableForPlayer(Account));
    EXPECT_EQ(displayName(), (Names{{userName, Account}}));
    ASSERT_TRUE(Module().CachedAchievements().has_value());
    // Nothing has been reported yet, so the cache lists declared achievements without progress as
    // well.
    EXPECT_EQ(Module().CachedAchievements()->size(), declared.size());
}

TEST_F(AchievementsTest, UnlockChecksItsArgumentsFirstEvenBeforeSignIn) {
    Start();
    struct Case {
        const char* account;
        const char* achievementId;
        const char* message;
    };
    // The first row leaves both arguments empty and expects the complaint about the account, which
    // fixes the order of the two checks.
    for (const Case& c : {
             Case{"", "", "Cannot unlock achievement - platformAccountId is not set"},
             Case{"", "ach-full", "Cannot unlock achievement - platformAccountId is not set"},
             Case{Account, "", "Cannot unlock achievement - achievementId is not set"},
         }) {
        try {
            Module().UnlockAchievement(c.account, c.achievementId, 100.0f);
            ADD_FAILURE() << "'" << c.account << "', '" << c.achievementId << "' returned";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(AchievementsTest, UnlocksBeforeSignInAreDroppedNotQueued) {
    Start();
    EXPECT_NO_THROW(Module().UnlockAchievement(Account, "ach-full", 100.0f)) << "no game service is active yet";
    Services().ActivateGameService();
    EXPECT_NO_THROW(Module().UnlockAchievement(Account, "ach-full", 100.0f)) << "active but not signed in";

    SignIn();
    // These frames give a report that had been queued the chance to arrive before the stored value
    // is read.
    Step(3);
    EXPECT_EQ(StoredPercent("ach-full"), 0.0);
    EXPECT_EQ(UnlockedAnswer("ach-full"), 0.0f);
}

TEST_F(AchievementsTest, IsAchievementUnlockedAnswersFromTheCacheLoadedAtSignIn) {
    // Both reports must come before SignIn(), which loads the cache. The first lies just under
    // completion on purpose: 99.5 is answered as 0, so the answer is not the progress itself.
    ReportEarlier("ach-half", 99.5);
    ReportEarlier("ach-full", 100.0);
    Start();
    EXPECT_EQ(UnlockedAnswer("ach-full"), 0.0f) << "no cache before the first load";

    SignIn();
    struct Case {
        const char* achievementType;
        float answer;
    };
    for (const Case& c : {
             Case{"ach-half", 0.0f},
             Case{"ach-full", 100.0f},
             Case{"ach-never", 0.0f},
             Case{"not-declared", 0.0f},
         }) {
        EXPECT_EQ(UnlockedAnswer(c.achievementType), c.answer) << c.achievementType;
    }
}

TEST_F(AchievementsTest, UnlocksAfterSignInReachTheServiceButNotTheCache) {
    ReportEarlier("ach-half", 40.0);
    Start();
    SignIn();

    Module().UnlockAchievement(Account, "ach-later", 100.0f);
    Module().UnlockAchievement(Account, "ach-half", 60.0f);
    Module().UnlockAchievement(Account, "not-declared", 100.0f);
    Step(2);

    EXPECT_EQ(StoredPercent("ach-later"), 100.0);
    EXPECT_EQ(StoredPercent("ach-half"), 60.0);
    EXPECT_EQ(UnlockedAnswer("ach-later"), 0.0f) << "the cache shows the service as it was at sign-in";
    ASSERT_TRUE(Module().CachedAchievements().has_value());
    // The percent is read from the cache directly because UnlockedAnswer() could not tell the
    // values apart: it gives 0 for 40 and for 60 alike.
    for (const Services::AchievementProgress& achievement : *Module().CachedAchievements()) {
        if (achievement.id == "ach-half") {
            EXPECT_EQ(achievement.percent, 40.0);
        }
    }
}

TEST_F(AchievementsTest, TheAchievementsScreenOpensWithoutASignInCheck) {
    Start();
    EXPECT_NO_THROW(Module().ShowAchievementsUI()) << "no game service is active yet";
    Services().ActivateGameService();
    auto* service = dynamic_cast<Services::LocalGameService*>(Services().GameService());
    ASSERT_NE(service, nullptr);
    Module().ShowAchievementsUI();
    // The request made before a service was active is not counted, so the total is one.
    EXPECT_EQ(service->AchievementsUIRequests(), 1u);
}

} // namespace
} // namespace PlatformTests
