// The front end on the game's real start-up path: the shipped content, a fresh store, the
// frame renderer over the null renderer (for the pointer's hit tests) and the headless input
// driver.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/PersistentStore.h"
#include "engine/ui/Animator.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/ui/Screen.h"
#include "game/EntryPoint.h"
#include "game/ZemloApplication.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/TitleState.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/TitleScreen.h"

namespace {

using Korvo::Systems;
using Korvo::UI::VisibilityState;

template <class T>
T* FindScreen() {
    for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
        if (auto* found = dynamic_cast<T*>(screen)) {
            return found;
        }
    }
    return nullptr;
}

class FrontendTest : public ::testing::Test {
protected:
    FrontendTest()
        : dataDir(std::filesystem::temp_directory_path() / ("zemlo-frontend-" + std::to_string(::getpid()))),
          previousRoot(Engine::Application::ContentRoot()) {
        std::filesystem::remove_all(dataDir);
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        store = std::make_unique<Engine::PersistentStore>(dataDir);
        store->MakeCurrent();
        frames = std::make_unique<Engine::FrameRenderer>(renderer);
        Engine::StartupSequence startup;
        ZemloApplication::Prepare(startup);
        startup.Run(ZemloApplication::FirstScene);
        input = std::make_unique<Engine::HeadlessInput>();
        states = Systems::Get<Korvo::GameStateSystem>();
    }
    ~FrontendTest() override {
        input.reset();
        runtime->Shutdown();
        frames.reset();
        runtime.reset();
        store.reset();
        Systems::ResetForTests();
        EntryPoint::ResetForTests();
        Engine::Application::SetContentRoot(previousRoot);
        std::filesystem::remove_all(dataDir);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }

    // Runs until the title screen has finished animating in (at most two seconds).
    Zemlo::UI::TitleScreen& ShowTitle() {
        for (int i = 0; i < 120; ++i) {
            Step();
            Zemlo::UI::TitleScreen* title = FindScreen<Zemlo::UI::TitleScreen>();
            if (title != nullptr && title->GetVisibilityState() == VisibilityState::Visible) {
                Step(); // the frame after it arrives lets its canvas group take input
                return *title;
            }
        }
        ADD_FAILURE() << "the title screen never became visible";
        return *FindScreen<Zemlo::UI::TitleScreen>();
    }

    std::filesystem::path dataDir;
    std::filesystem::path previousRoot;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PersistentStore> store;
    Engine::NullRenderer renderer{{1280, 720}};
    std::unique_ptr<Engine::FrameRenderer> frames;
    std::unique_ptr<Engine::HeadlessInput> input;
    Korvo::GameStateSystem* states = nullptr;
};

TEST_F(FrontendTest, AFirstStartOnAnEmptyStoreShowsTheTitleOverTheLightBackdrop) {
    Zemlo::UI::TitleScreen& title = ShowTitle();
    ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
    auto* background = FindScreen<Zemlo::UI::FrontendBackgroundScreen>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetVisibilityState(), VisibilityState::Visible);
    ASSERT_NE(background->background.Get(), nullptr);
    EXPECT_FALSE(background->background->GetBool("isDark"));
    for (Korvo::UI::KorvoButton* button :
         {title.startButton.Get(), title.optionsButton.Get(), title.profileButton.Get(), title.infoButton.Get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable()) << button->GetGameObject().Name();
    }
}

// Start, pressed by a tap on it, by Enter on a keyboard or by a controller's south button,
// leaves the title for the age question.
TEST_F(FrontendTest, StartLeavesTheTitleByTapKeyboardOrController) {
    // One fresh game per case would repeat the fixture; the cases run in turn, back on the title.
    for (const char* device : {"tap", "keyboard", "gamepad"}) {
        SCOPED_TRACE(device);
        ShowTitle();
        ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
        if (std::string(device) == "tap") {
            const Engine::InputDevicePtr touch = input->AddTouchscreen();
            input->Tap(touch, {640, 720 * 0.42f});
        } else if (std::string(device) == "keyboard") {
            const Engine::InputDevicePtr keyboard = input->AddKeyboard();
            Step(2);
            input->Click(keyboard, "return");
        } else {
            const Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput);
            Step(2);
            input->Click(pad, "buttonSouth");
        }
        Step(3);
        // The desktop profile has analytics, so the age, never answered on an empty store, comes first.
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::NeutralUserAgeRequestState>());
        states->ChangeState<GameStates::TitleState>();
    }
}

} // namespace
