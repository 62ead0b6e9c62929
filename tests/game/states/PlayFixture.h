#pragma once
// The whole game booted headless over a fresh store, loading the built content as the program
// does (the front end at start-up, the back end from the pre-game screen), with the real tables as
// its libraries (a test may alter them), and a scripted player who steps the game clock and answers
// right, wrong or not at all.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/core/GameStateSystem.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"
#include "framework/players/SaveGameEntries.h"
#include "framework/platform/StoredBytes.h"
#include "framework/platform/PlayerSavedData.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/quiz/RussiaRegionDataLibrary.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"
#include "game/quiz/UKRegionDataLibrary.h"
#include "game/quiz/USARegionDataLibrary.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/PreGameState.h"
#include "game/states/TitleState.h"
#include "tests/game/quiz/QuizTestFixture.h"
#include "tests/game/services/GameServicesFixture.h"

class PlayFixture : public GameServicesFixture {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    PlayFixture() { BootWithTables(); }

    ~PlayFixture() override {
        // The in-game state listens to the quiz's class-wide events while current.
        auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
        if (runtime && states != nullptr && states->CurrentGameState() == &InGame()) {
            States().ChangeState<GameStates::LoadingToBackendState>();
        }
        Korvo::Language::Localisation::ResetForTests();
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests();
        ownedLibraries.clear();
        runtime.reset();
    }

    // Boots the game, lets it load the front end and reach the title, and gives it every table of
    // the content root in place of the loaded ones; `change` may alter the country table first.
    // `fresh`: over an empty store.
    void BootWithTables(const std::function<void(CountryDataLibrary&)>& change = {}, bool fresh = false) {
        if (runtime) {
            Korvo::Loading::Libraries::ResetForTests();
            ownedLibraries.clear();
            runtime.reset();
            Korvo::Systems::ResetForTests();
            EntryPoint::ResetForTests();
            Korvo::OnlineServices::ResetForTests();
        }
        if (fresh) {
            store->DeleteAll();
        }
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Korvo::Language::Localisation::ResetForTests();
        Boot();
        StepUntil([] { return IsCurrent<GameStates::TitleState>(); }, 600);
        Korvo::Loading::Libraries::ResetForTests();
        auto* libraries = &Engine::GameObject::Create("Libraries").AddComponent<Korvo::Loading::Libraries>();
        auto countries = QuizTestFixture::LoadRealLibrary<CountryDataLibrary>("CountryDataLibrary");
        if (change) {
            change(*countries);
        }
        Own(*libraries, std::move(countries));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<LandmarksDataLibrary>("LandmarksDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<PeopleDataLibrary>("PeopleDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<ChinaRegionDataLibrary>("ChinaRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<FranceRegionDataLibrary>("FranceRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<GermanyRegionDataLibrary>("GermanyRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<IndiaRegionDataLibrary>("IndiaRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<ItalyRegionDataLibrary>("ItalyRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<RussiaRegionDataLibrary>("RussiaRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<SwitzerlandRegionDataLibrary>("SwitzerlandRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<UKRegionDataLibrary>("UKRegionDataLibrary"));
        Own(*libraries, QuizTestFixture::LoadRealLibrary<USARegionDataLibrary>("USARegionDataLibrary"));
        Engine::Random::InitState(QuizTestFixture::Seed);
        QuestionManager::SeedRandomGenerator(QuizTestFixture::Seed);
    }

    // A new game over an empty store.
    void BootAfresh() { BootWithTables({}, true); }

    static Korvo::GameStateSystem& States() { return Get<Korvo::GameStateSystem>(); }
    static GameStates::InGameState& InGame() { return States().GetState<GameStates::InGameState>(); }
    template <class T>
    static bool IsCurrent() {
        return dynamic_cast<T*>(States().CurrentGameState()) != nullptr;
    }
    static std::shared_ptr<ZemloSaveGame> SaveGame() { return PrimarySaveGame::Get(); }

    // The record as stored, read back from the persistent store.
    static ZemloSaveGame StoredSaveGame() {
        const std::vector<std::uint8_t> bytes = Korvo::StoredBytes::Read(Korvo::PlayerSavedData::cDataKey);
        if (bytes.empty()) {
            throw std::logic_error("no save game is stored");
        }
        Korvo::Players::SaveGameEntries entries = Korvo::Players::SaveGameEntries::Read<ZemloSaveGame>(bytes);
        return ZemloSaveGame(entries);
    }
    static GameModeSavedData StoredStatistics(const std::string& guid) {
        ZemloSaveGame stored = StoredSaveGame();
        return stored.gameModeSavedData ? stored.gameModeSavedData->Get(guid, {}) : GameModeSavedData{};
    }

    // The title state, which the front end's loading has entered, with the sign-in answered.
    void EnterTitle() {
        ASSERT_TRUE(IsCurrent<GameStates::TitleState>());
        Step(3);
    }

    // From the title to the game selection, answering the age question when it is asked.
    void StartFromTitle(bool isOverSixteen) {
        ASSERT_TRUE(IsCurrent<GameStates::TitleState>());
        States().GetState<GameStates::TitleState>().ProceedToNextState();
        if (IsCurrent<GameStates::NeutralUserAgeRequestState>()) {
            States().GetState<GameStates::NeutralUserAgeRequestState>().ProceedToNextState(isOverSixteen);
        }
        ASSERT_TRUE(IsCurrent<GameStates::GameSelectState>());
    }

    // A signed-in player of 16 or more who declined data collection, at the game selection.
    void ReachGameSelection() {
        EnterTitle();
        SaveGame()->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        StartFromTitle(true);
    }

    // From the pre-game screen into a session, once the back end's loading has entered it.
    void PlayFromPreGame(bool isPractice) {
        ASSERT_TRUE(IsCurrent<GameStates::PreGameState>());
        States().GetState<GameStates::PreGameState>().ProceedToNextState(isPractice);
        ASSERT_TRUE(IsCurrent<GameStates::LoadingToBackendState>());
        StepUntil([] { return !IsCurrent<GameStates::LoadingToBackendState>(); }, 600);
        ASSERT_TRUE(IsCurrent<GameStates::InGameState>());
    }

    // From the game selection into a session of the mode.
    void StartSession(const std::string& guid, bool isPractice = false) {
        States().GetState<GameStates::GameSelectState>().ProceedToNextState(guid);
        PlayFromPreGame(isPractice);
    }

    // Steps frames until `done` holds; a picture still decoding is given real time to finish.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 100000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return;
            }
            if (Engine::AddressableImages::PendingLoads() > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            Step();
        }
        throw std::logic_error("the game did not get there in time");
    }

    void WaitForQuestion() {
        StepUntil([] { return InGame().GetQuizState() == QuizState::WaitingForUserResponse; });
    }
    // Steps on from the answer until the next question waits or the session has left the state.
    void FinishAnswer() {
        StepUntil([] {
            return !IsCurrent<GameStates::InGameState>() || InGame().GetQuizState() == QuizState::WaitingForUserResponse;
        });
    }
    static std::int32_t RightPosition() { return QuestionManager::GetCurrentQuestion().correctAnswerIndex; }

    void AnswerRight() {
        WaitForQuestion();
        InGame().AnswerButtonPressed(RightPosition());
        FinishAnswer();
    }
    void AnswerWrong() {
        WaitForQuestion();
        InGame().AnswerButtonPressed((RightPosition() + 1) % Quiz::NumOfAnswersToGenerate);
        FinishAnswer();
    }
    void TimeOut() {
        WaitForQuestion();
        StepUntil([] { return InGame().GetQuizState() == QuizState::ShowingAnswer; });
        FinishAnswer();
    }

private:
    template <class T>
    void Own(Korvo::Loading::Libraries& libraries, std::unique_ptr<T> library) {
        libraries.libraries.emplace_back(library.get());
        ownedLibraries.push_back(std::move(library));
    }

    std::vector<std::unique_ptr<Engine::DataAsset>> ownedLibraries;
};
