#pragma once
// The platform system over the real local services: a persistent store on a new temporary folder
// is current, so the game service and the analytics service keep their files there. Tests step
// frames to let the services answer and the modules' routines run.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/storage/PersistentStore.h"
#include "engine/storage/SqliteConnection.h"
#include "framework/core/Systems.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/PlatformServices.h"
#include "services/gameservice/LocalGameService.h"
#include "tests/framework/platform/PlatformTestFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace PlatformTests {

class LocalServicesFixture : public PlatformFixture {
protected:
    // Any valid account: the modules do not consult it.
    static constexpr const char* Account = "local-account";

    LocalServicesFixture() : folder("zemlo-platform-services") {
        store = std::make_unique<Engine::PersistentStore>(folder.Path());
        store->MakeCurrent();
    }

    // The services close (the analytics worker ends) before their folder is removed.
    ~LocalServicesFixture() override {
        runtime.reset();
        Korvo::Systems::ResetForTests();
    }

    Korvo::PlatformServices& Services() { return platform->GetPlatformServices(); }

    void Start() { platform = &StartPlatform(); }

    // Steps frames until `done` holds, at most `maxFrames`; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Step();
        }
        return done();
    }

    // Signs the device's user in to the game service through the achievements module.
    void SignIn() {
        platform->achievements->InitialiseAchievementsForPlayer(Account);
        ASSERT_TRUE(StepUntil([&] { return platform->achievements->CachedAchievements().has_value(); }))
            << "the sign-in and the achievements load end within a few frames";
    }

    // The game service as another user of this installation, or as the device's user for the
    // empty name, signed in; its requests answer at each Pump.
    std::unique_ptr<Services::LocalGameService> OtherService(const std::string& userName = {}) {
        auto service = std::make_unique<Services::LocalGameService>(folder.Path(), userName);
        service->Authenticate(nullptr);
        service->Pump();
        return service;
    }

    // Posts `score` to `leaderboardId` as `userName`, another user of this installation.
    void PostAs(const std::string& userName, const std::string& leaderboardId, std::int64_t score) {
        const std::unique_ptr<Services::LocalGameService> service = OtherService(userName);
        bool posted = false;
        service->ReportScore(leaderboardId, score, [&](bool success) { posted = success; });
        service->Pump();
        ASSERT_TRUE(posted) << userName;
    }

    // Runs SQL on the game service's file, as a change made behind the service's back (its users
    // table holds id and name).
    void EditGameServiceFile(const std::string& sql) {
        Engine::SqliteConnection connection((folder.Path() / Services::LocalGameService::FileName).string());
        connection.Execute(sql.c_str());
    }

    TemporaryDirectory folder;
    std::unique_ptr<Engine::PersistentStore> store;
    Korvo::PlatformSystem* platform = nullptr;
};

} // namespace PlatformTests
