#pragma once
// A runtime with the framework's and the game's registrations, a Libraries component that the
// test fills with tables (built in code, or loaded from the content root's Resources/Libraries),
// a game-state system for the quiz, and both random sources of question generation seeded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/KorvoRegistration.h"
#include "framework/core/Systems.h"
#include "framework/loading/Libraries.h"
#include "game/ZemloApplication.h"
#include "game/quiz/QuestionManager.h"
#include "game/states/InGameState.h"

class QuizTestFixture : public testing::Test {
public:
    static constexpr std::uint32_t Seed = 20240611;

    QuizTestFixture() {
        Korvo::Systems::ResetForTests();
        Korvo::Loading::Libraries::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        Korvo::RegisterKorvoTypes(runtime->Types());
        ZemloApplication::RegisterZemloTypes(runtime->Types());
        Engine::SceneManager::CreateScene("Test");
        libraries = &Engine::GameObject::Create("Libraries").AddComponent<Korvo::Loading::Libraries>();
        gameStateSystem = Korvo::Systems::CreateSystem<Korvo::GameStateSystem>();
        Engine::Random::InitState(Seed);
        QuestionManager::SeedRandomGenerator(Seed);
    }

    ~QuizTestFixture() override {
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        ownedLibraries.clear();
        runtime.reset();
        Korvo::Systems::ResetForTests();
    }

    GameStates::InGameState& InGame() { return gameStateSystem->GetState<GameStates::InGameState>(); }

    // Makes `library` one of the game's libraries for the rest of the test.
    template <class T>
    T& AddLibrary(std::unique_ptr<T> library) {
        T& added = *library;
        libraries->libraries.emplace_back(&added);
        ownedLibraries.push_back(std::move(library));
        return added;
    }

    // The content root's library file `name` ("CountryDataLibrary").
    static std::filesystem::path RealLibraryFile(const std::string& name) {
        return std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Libraries" / (name + ".json");
    }

    // The content root's library `name`, loaded with Engine::DataAssets.
    template <class T>
    static std::unique_ptr<T> LoadRealLibrary(const std::string& name) {
        std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(RealLibraryFile(name));
        if (dynamic_cast<T*>(asset.get()) == nullptr) {
            throw std::runtime_error(name + " is no library of the expected class");
        }
        return std::unique_ptr<T>(static_cast<T*>(asset.release()));
    }

    // Loads the content root's library `name` as one of the game's libraries.
    template <class T>
    const T& AddRealLibrary(const std::string& name) {
        return AddLibrary(LoadRealLibrary<T>(name));
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Korvo::Loading::Libraries* libraries = nullptr;
    Korvo::GameStateSystem* gameStateSystem = nullptr;
    std::vector<std::unique_ptr<Engine::DataAsset>> ownedLibraries;
};
