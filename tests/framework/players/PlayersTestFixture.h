#pragma once
// A fresh runtime and registry holding the platform and player systems, over a persistent store
// in a new temporary folder, with localisation disabled so that new players are named "Player".

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/PersistentStore.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/players/PlayerSystem.h"
#include "tests/framework/platform/PlatformTestFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace PlayersTests {

class PlayersFixture : public PlatformTests::PlatformFixture {
protected:
    PlayersFixture() {
        OpenStore();
        Korvo::Language::Localisation::ResetForTests();
        Korvo::Language::Localisation::IsEnabled = false;
    }

    ~PlayersFixture() override {
        // The platform's services keep files in the folder: they close before it goes.
        runtime.reset();
        Korvo::Language::Localisation::ResetForTests();
        store.reset();
    }

    // Boots the registry with the platform and player systems and returns the player system.
    Korvo::Players::PlayerSystem& StartPlayers() {
        RegisterSystem<Korvo::Players::PlayerSystem>("Korvo.Players.PlayerSystem");
        StartPlatform();
        Korvo::Players::PlayerSystem* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
        if (players == nullptr) {
            throw std::logic_error("the player system was not created");
        }
        return *players;
    }

    // Closes the store, if open, and opens its file again as the current store.
    void OpenStore() {
        store.reset();
        store = std::make_unique<Engine::PersistentStore>(folder);
        store->MakeCurrent();
    }

    Engine::PersistentStore& Store() { return *store; }

private:
    TemporaryDirectory directory{"zemlo-players"}; // first: made before the members below and removed after them
    std::unique_ptr<Engine::PersistentStore> store;

protected:
    // The temporary folder the store's file is in.
    const std::filesystem::path folder = directory.Path();
};

} // namespace PlayersTests
