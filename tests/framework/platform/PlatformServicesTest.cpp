// The platform's online services as the platform system owns them: when they exist, the game
// service's activation and declarations, leaderboard queries, the store review's project page, and
// the delivery of answers at the platform's tick.

#include "framework/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "framework/platform/LeaderboardQuery.h"
#include "framework/platform/TitleData.h"
#include "tests/framework/platform/LocalServicesFixture.h"

namespace PlatformTests {
namespace {

using Korvo::PlatformServices;
using Korvo::PlatformSystem;

class PlatformServicesTest : public LocalServicesFixture {};

// A module that records whether its parent's services exist in its Setup and Cleanup.
class ServicesProbe : public Korvo::TitleData {
public:
    explicit ServicesProbe(std::vector<std::string>& seen) : seen(seen) {}
    void Setup(PlatformSystem& platform) override {
        parent = &platform;
        Record("Setup");
    }
    void Cleanup() override { Record("Cleanup"); }

private:
    void Record(const std::string& hook) {
        try {
            parent->GetPlatformServices();
            seen.push_back(hook + " with services");
        } catch (const Engine::InvalidOperationError&) {
            seen.push_back(hook + " without services");
        }
    }
    std::vector<std::string>& seen;
};

TEST_F(PlatformServicesTest, TheServicesExistFromBeforeTheModulesSetUpUntilAfterTheyCleanUp) {
    PlatformSystem platform;
    EXPECT_THROW(platform.GetPlatformServices(), Engine::InvalidOperationError);

    std::vector<std::string> seen;
    platform.titleData = std::make_shared<ServicesProbe>(seen);
    platform.Modules();  // The kept array holds the probe, which Setup then sets up.
    platform.Setup();
    platform.Cleanup();

    EXPECT_EQ(seen, (std::vector<std::string>{"Setup with services", "Cleanup with services"}));
    EXPECT_THROW(platform.GetPlatformServices(), Engine::InvalidOperationError);
}

TEST_F(PlatformServicesTest, TheGameServiceIsActivatedOnceAndQueriesNeedIt) {
    PlatformServices services;
    EXPECT_EQ(services.GameService(), nullptr);
    EXPECT_THROW(services.CreateLeaderboardQuery(), Engine::InvalidOperationError);

    services.ActivateGameService();
    Services::IGameService* active = services.GameService();
    ASSERT_NE(active, nullptr);
    services.ActivateGameService();
    EXPECT_EQ(services.GameService(), active) << "a second activation keeps the service";

    const std::shared_ptr<Korvo::LeaderboardQuery> first = services.CreateLeaderboardQuery();
    const std::shared_ptr<Korvo::LeaderboardQuery> second = services.CreateLeaderboardQuery();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "each query is new";
}

TEST_F(PlatformServicesTest, AchievementsDeclaredBeforeAndAfterActivationReachTheGameService) {
    PlatformServices services;
    services.DeclareAchievements({{"before", "Before_Name", "Before_Description"}});
    services.ActivateGameService();
    services.DeclareAchievements({{"after", "After_Name", "After_Description"}});

    auto* service = dynamic_cast<Services::LocalGameService*>(services.GameService());
    ASSERT_NE(service, nullptr);
    service->Authenticate(nullptr);
    services.Pump();
    std::vector<std::string> ids;
    service->LoadAchievements([&](bool, const std::vector<Services::AchievementProgress>& achievements) {
        for (const Services::AchievementProgress& achievement : achievements) {
            ids.push_back(achievement.id);
        }
    });
    services.Pump();
    EXPECT_EQ(ids, (std::vector<std::string>{"before", "after"}));
}

TEST_F(PlatformServicesTest, AQueryLoadsItsRangeAndFailsOnceItsServiceIsGone) {
    PostAs("ana", "board", 30);
    PostAs("bea", "board", 20);
    PostAs("cid", "board", 10);
    std::shared_ptr<Korvo::LeaderboardQuery> query;
    {
        PlatformServices services;
        services.ActivateGameService();
        services.GameService()->Authenticate(nullptr);
        services.Pump();
        query = services.CreateLeaderboardQuery();
        query->id = "board";
        query->range = {2, 5};
        std::optional<bool> loaded;
        query->LoadScores([&](bool success) { loaded = success; });
        EXPECT_FALSE(loaded.has_value()) << "the answer comes with the services' next delivery";
        services.Pump();
        EXPECT_EQ(loaded, true);
        std::vector<std::string> users;
        for (const Services::LeaderboardRow& row : query->scores) {
            users.push_back(row.userId);
        }
        EXPECT_EQ(users, (std::vector<std::string>{"bea", "cid"}));
        EXPECT_FALSE(query->localUserScore.has_value()) << "the device's user has not played";
    }
    EXPECT_THROW(query->LoadScores(nullptr), Engine::InvalidOperationError);
}

TEST_F(PlatformServicesTest, AnAnswerHandingWorkToTheMainThreadQueueRunsInTheSameTick) {
    Start();
    Services().ActivateGameService();
    int ran = 0;
    Services().GameService()->Authenticate([&](bool, const Services::LocalUser&) {
        platform->ExecuteOnMainThread.Enqueue([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

class ProjectPageTest : public LocalServicesFixture {
protected:
    ProjectPageTest() : previousRoot(Engine::Application::ContentRoot()) {}
    ~ProjectPageTest() override { Engine::Application::SetContentRoot(previousRoot); }

    // A content root whose project-page file holds `text`.
    void UseProjectPage(const std::string& text) {
        const std::filesystem::path root = folder.Path() / "content";
        const std::filesystem::path file = root / "Resources" / PlatformServices::ProjectPageFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        Engine::Application::SetContentRoot(root);
    }

    // The page of the flow the store review answers with.
    static std::optional<std::string> RequestedPage(PlatformServices& services) {
        std::optional<std::string> page;
        services.StoreReview().RequestReviewFlow([&](const std::optional<Services::ReviewFlow>& flow, const std::string&) {
            if (flow) {
                page = flow->projectPage;
            }
        });
        services.Pump();
        return page;
    }

    std::filesystem::path previousRoot;
};

TEST_F(ProjectPageTest, TheStoreReviewOpensTheConfiguredProjectPage) {
    struct Case {
        const char* text;
        const char* page;
    };
    for (const Case& c : {
             Case{"https://example.org/zemlo", "https://example.org/zemlo"},
             Case{"  https://example.org/zemlo \r\n", "https://example.org/zemlo"},
             Case{"", ""},
             Case{"\n", ""},
         }) {
        UseProjectPage(c.text);
        PlatformServices services;
        EXPECT_EQ(RequestedPage(services), c.page) << "file holding \"" << c.text << "\"";
    }
}

TEST_F(ProjectPageTest, TheShippedConfigurationHasNoProjectPage) {
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    PlatformServices services;
    EXPECT_EQ(RequestedPage(services), "");
}

TEST_F(ProjectPageTest, AMissingProjectPageFileIsAnErrorNamingIt) {
    Engine::Application::SetContentRoot(folder.Path() / "no-content");
    PlatformServices services;
    try {
        services.StoreReview();
        ADD_FAILURE() << "opened without its configuration";
    } catch (const Engine::Exception& error) {
        EXPECT_NE(std::string(error.what()).find(PlatformServices::ProjectPageFile), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace PlatformTests
