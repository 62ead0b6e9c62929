#pragma once
// BootedGame: the whole game booted for a benchmark over a new store in a temporary folder, the
// content loaded from the built bundles, signed in as a player of 16 or more who declined data
// collection, at the game selection; frames stepped on the virtual clock.

#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/quiz/QuestionManager.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/TitleState.h"
#include "tests/support/TemporaryDirectory.h"

class BootedGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    BootedGame() : folder("zemlo-bench-game"), store(folder.Path()) {
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        store.MakeCurrent();
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        // The front end loads (the tables with it) and enters the title.
        StepUntil<GameStates::TitleState>();
        const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
        if (!saveGame) {
            throw std::runtime_error("no save game after signing in");
        }
        saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
        saveGame->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        saveGame->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        States().GetState<GameStates::TitleState>().ProceedToNextState();
    }
    ~BootedGame() {
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        runtime.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    static Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }
    void Step() { runtime->Step(FrameTime); }
    template <class T>
    void StepUntil() {
        for (int frames = 0; frames < 10000; ++frames) {
            if (dynamic_cast<T*>(States().CurrentGameState()) != nullptr) {
                return;
            }
            Step();
        }
        throw std::runtime_error("the game never reached the state");
    }

private:
    TemporaryDirectory folder;
    Engine::PersistentStore store;
    std::unique_ptr<Engine::Runtime> runtime;
};
