#pragma once
// RealGame: the whole game started as the program starts it, for tests and benchmarks: the built
// content, a persistent store in a new temporary folder, every system of the framework and the
// game, the real loading flow from the first scene to the title, and (unless asked not to) the
// screens seen and touched headless. Frames are stepped on the virtual clock.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/core/Vector2Int.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/platform/OnlineServices.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/quiz/QuestionManager.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/TitleState.h"
#include "tests/support/HeadlessScreens.h"
#include "tests/support/TemporaryDirectory.h"

class RealGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // The screens' size, and whether their pixels are drawn (offscreen SDL) or only laid out.
    struct Display {
        Engine::Vector2Int size{1280, 720};
        bool drawn = false;
    };

    // Boots at once, the store in a new folder named from `folderPrefix`; without a display
    // nothing draws frames (a benchmark may add its own).
    explicit RealGame(const std::string& folderPrefix = "zemlo-game") : RealGame(Display{}, folderPrefix) {}
    RealGame(std::optional<Display> display, const std::string& folderPrefix)
        : folder(folderPrefix), display(display), previousRoot(Engine::Application::ContentRoot()) {
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Boot();
    }
    ~RealGame() {
        ShutDown();
        Korvo::Language::Localisation::ResetForTests();
        Engine::Application::SetContentRoot(previousRoot);
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // Quits and starts again over the same store, reopened, as a player who closes the game and
    // opens it again. The screens (and their input devices) are new.
    void Restart() {
        ShutDown();
        Boot();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(FrameTime);
        }
    }
    // Steps until `done` holds, at most `maxFrames` frames; a picture still decoding is finished
    // before the next frame, so that the frame it arrives in (and with it everything drawn after,
    // the drifting backdrop included) does not depend on the machine's speed. False if it never held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            Engine::AddressableImages::WaitForWorkers();
            Step();
        }
        return done();
    }

    static Korvo::GameStateSystem& States() { return *Korvo::Systems::Get<Korvo::GameStateSystem>(); }
    template <class T>
    static bool IsCurrent() {
        return dynamic_cast<T*>(States().CurrentGameState()) != nullptr;
    }

    // Steps (at least a frame) until the screen of that type has arrived, then a frame more, which
    // lets its canvas group take input; an error if it never arrived within `maxFrames`.
    template <class T>
    T& ShowScreen(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (T* screen = HeadlessScreens::FindVisible<T>()) {
                Step();
                return *screen;
            }
        }
        const Korvo::GameState* state = States().CurrentGameState();
        throw std::runtime_error(std::string(typeid(T).name()) + " never became visible; the state is " +
                                 (state != nullptr ? typeid(*state).name() : "none"));
    }

    // Steps to the title and answers the first start's questions in the record: a player of 16 or
    // more who declined data collection and personalised ads.
    void SkipFirstStartQuestions() {
        if (!StepUntil([] { return IsCurrent<GameStates::TitleState>(); }, 10000)) {
            throw std::runtime_error("the game never reached the title");
        }
        const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
        if (!saveGame) {
            throw std::runtime_error("no save game after signing in");
        }
        saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
        saveGame->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
        saveGame->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    }

    // The screens of the current run; only with a display.
    HeadlessScreens& Screens() {
        if (!screens) {
            throw std::logic_error("the game runs without a display");
        }
        return *screens;
    }
    Engine::HeadlessInput& Input() { return Screens().Input(); }
    Engine::PersistentStore& Store() { return *store; }
    const std::filesystem::path& DataDir() const { return folder.Path(); }

private:
    void Boot() {
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        store = std::make_unique<Engine::PersistentStore>(folder.Path());
        store->MakeCurrent();
        if (display) {
            screens = std::make_unique<HeadlessScreens>([this](int frames) { Step(frames); }, display->size, display->drawn);
        }
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        if (screens) {
            screens->Input();
        }
    }
    void ShutDown() {
        // The in-game state listens to the quiz's class-wide events while current.
        if (Korvo::Systems::Get<Korvo::GameStateSystem>() != nullptr && IsCurrent<GameStates::InGameState>()) {
            States().ChangeState<GameStates::LoadingToBackendState>();
        }
        runtime->Shutdown();
        screens.reset();
        QuestionManager::Cleanup();
        Korvo::Loading::Libraries::ResetForTests(); // it keeps the libraries it has found
        runtime.reset();
        store.reset();
        Korvo::Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Korvo::OnlineServices::ResetForTests();
    }

    TemporaryDirectory folder;
    std::optional<Display> display;
    std::filesystem::path previousRoot;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PersistentStore> store;
    std::unique_ptr<HeadlessScreens> screens;
};
