#pragma once
// The game booted as the program boots it (every system of the framework and the game), over a
// persistent store in a new temporary folder, so that the platform's local services keep their
// files there. Tests step frames to let the services answer.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/Systems.h"
#include "framework/platform/OnlineServices.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "tests/support/TemporaryDirectory.h"

class GameServicesFixture : public ::testing::Test {
protected:
    GameServicesFixture() : folder("zemlo-game-services") {
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        store = std::make_unique<Engine::PersistentStore>(folder.Path());
        store->MakeCurrent();
    }

    ~GameServicesFixture() override {
        runtime.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        store.reset();
    }

    // Runs the program's start-up sequence into its first scene.
    void Boot() {
        runtime = std::make_unique<Engine::Runtime>();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }

    template <class T>
    static T& Get() {
        T* system = Korvo::Systems::Get<T>();
        if (system == nullptr) {
            throw std::logic_error("a system the test needs is not running");
        }
        return *system;
    }

    static Korvo::PlatformServices& Services() { return Get<Korvo::PlatformSystem>().GetPlatformServices(); }

    TemporaryDirectory folder;
    std::unique_ptr<Engine::PersistentStore> store;
    std::unique_ptr<Engine::Runtime> runtime;
};
