#pragma once
// Screens built in code under a runtime with the game-state, platform, player, input and event
// systems (and the headless input driver): a canvas root with a canvas
// group, the show/hide animator (show 0.25 s = 16 frames, hide 0.125 s = 8 frames) and a
// recording screen (or another screen type), optionally with buttons below it. With audio, the
// music and sound-effect systems play into a null output. The show animation fades in and slides up
// 40 units.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameState.h"
#include "framework/core/GameStateSystem.h"
#include "framework/ui/IScreenUpdateListener.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/Screen.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "framework/input/EventSystemSystem.h"
#include "tests/framework/input/InputTestFixture.h"

namespace ScreenTests {

using Korvo::UI::VisibilityState;

class StateA : public Korvo::GameState {};
class StateASub : public StateA {};
class StateB : public Korvo::GameState {};

inline const char* const ShowHideController = R"({
  "type": "Engine.AnimatorController",
  "parameters": [ { "name": "isVisible", "type": "Bool" } ],
  "clips": [
    { "name": "Hidden", "length": 0.015625, "curves": [ { "property": "alpha", "keys": [[0, 0]] } ] },
    { "name": "Show", "length": 0.25, "curves": [
        { "property": "alpha", "keys": [[0, 0], [0.25, 1]] },
        { "property": "position.y", "keys": [[0, -40], [0.25, 0]] } ] },
    { "name": "Hide", "length": 0.125, "curves": [ { "property": "alpha", "keys": [[0, 1], [0.125, 0]] } ] } ],
  "layers": [
    { "name": "Base", "defaultState": "Hidden",
      "states": [ { "name": "Hidden", "clip": "Hidden" }, { "name": "Show", "clip": "Show" }, { "name": "Hide", "clip": "Hide" } ],
      "transitions": [
        { "from": "Hidden", "to": "Show", "conditions": [ { "parameter": "isVisible", "mode": "If" } ] },
        { "from": "Show", "to": "Hide", "conditions": [ { "parameter": "isVisible", "mode": "IfNot" } ] },
        { "from": "Hide", "to": "Show", "conditions": [ { "parameter": "isVisible", "mode": "If" } ] } ] } ]
})";

// Records what the screen tells its subclass.
class RecordingScreen : public Korvo::UI::Screen {
public:
    std::vector<VisibilityState> changes;
    int updates = 0;
    bool forcedVisible = false;

protected:
    void OnScreenVisibilityStateDidChange(VisibilityState state) override { changes.push_back(state); }
    void OnScreenUpdate() override { ++updates; }
    bool GetIsCurrentlyForcedVisible() const override { return forcedVisible; }
};

// A child component that hears the screen's notices.
class ListeningChild : public Engine::Behaviour,
                       public Korvo::UI::IScreenUpdateListener,
                       public Korvo::UI::IScreenVisibilityChangeListener {
public:
    void OnScreenUpdate() override { ++updates; }
    void OnScreenVisibilityDidChange(VisibilityState visibility) override {
        changes.push_back(visibility);
        if (journal) {
            journal->push_back(visibility);
        }
    }

    std::vector<VisibilityState> changes;
    // Outlives the component, for notices heard while it is destroyed.
    std::shared_ptr<std::vector<VisibilityState>> journal;
    int updates = 0;
};

struct ScreenSetup {
    std::vector<std::string> states;
    int priority = 0;
    int buttons = 0;
    bool listeningChild = false;
    bool korvoButtons = false; // the game's buttons rather than the engine's
    std::function<void(Engine::GameObject&)> addToButton = nullptr; // more components on each button
    std::function<void(Engine::GameObject&)> build = nullptr;       // more objects below the root
    Korvo::UI::Screen::VisibilityCondition condition = Korvo::UI::Screen::VisibilityCondition::VisibleInCertainGameStates;
};

class ScreenTestFixture : public InputTests::InputFixture {
protected:
    explicit ScreenTestFixture(bool withAudio = false)
        : controller(EngineTests::ReadController(ShowHideController)), withAudio(withAudio) {
        if (withAudio) {
            Engine::AudioOutput::SetCurrent(&audioOutput);
            RegisterSystem<Korvo::Audio::MusicSystem>("Korvo.Audio.MusicSystem");
            RegisterSystem<Korvo::Audio::SFXSystem>("Korvo.Audio.SFXSystem");
        }
        runtime->Types().Register<Korvo::GameState>("Korvo.GameState");
        runtime->Types().Register<StateA, Korvo::GameState>("Tests.StateA");
        runtime->Types().Register<StateASub, StateA>("Tests.StateASub");
        runtime->Types().Register<StateB, Korvo::GameState>("Tests.StateB");
        RegisterSystem<Korvo::GameStateSystem>("Korvo.GameStateSystem");
        RegisterSystem<Korvo::Input::EventSystemSystem>("Korvo.Input.EventSystemSystem");
        StartInput();
        states = Korvo::Systems::Get<Korvo::GameStateSystem>();
        eventSystems = Korvo::Systems::Get<Korvo::Input::EventSystemSystem>();
    }

    ~ScreenTestFixture() override {
        if (withAudio) {
            runtime.reset();
            Engine::AudioOutput::SetCurrent(nullptr);
        }
    }

    // A screen root (inactive while it is put together, so that it wakes complete).
    template <class ScreenType = RecordingScreen>
    ScreenType& MakeScreen(const std::string& name, const ScreenSetup& setup) {
        Engine::GameObject& root = Engine::GameObject::CreateUI(name);
        root.SetActive(false);
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasGroup>();
        root.AddComponent<Engine::Animator>().SetController(controller.get());
        for (int i = 0; i < setup.buttons; ++i) {
            Engine::GameObject& object = Engine::GameObject::CreateUI(name + ".Button" + std::to_string(i), root.GetTransform());
            if (setup.korvoButtons) {
                object.AddComponent<Korvo::UI::KorvoButton>();
            } else {
                object.AddComponent<Engine::Button>();
            }
            if (setup.addToButton) {
                setup.addToButton(object);
            }
        }
        if (setup.build) {
            setup.build(root);
        }
        if (setup.listeningChild) {
            Engine::GameObject::CreateUI(name + ".Listener", root.GetTransform()).AddComponent<ListeningChild>();
        }
        auto& screen = root.AddComponent<ScreenType>();
        screen.gameStatesToShowIn = setup.states;
        screen.priority = setup.priority;
        screen.visibilityCondition = setup.condition;
        root.SetActive(true);
        return screen;
    }

    Engine::Button& ButtonOf(const Korvo::UI::Screen& screen, int index) const {
        return *screen.GetGameObject().GetTransform().GetChild(index).GetGameObject().GetComponent<Engine::Button>();
    }

    // Frames until the screen's visibility is `target`, at most `limit`; -1 when it never is.
    int FramesUntil(const Korvo::UI::Screen& screen, VisibilityState target, int limit = 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (screen.GetVisibilityState() == target) {
                return frame;
            }
        }
        return -1;
    }

    // The clip names started on the audio output since the last call.
    std::vector<std::string> TakeStartedSounds() {
        std::vector<std::string> names;
        for (const auto& started : audioOutput.Record()) {
            names.push_back(started.clip);
        }
        audioOutput.ClearRecord();
        return names;
    }

    std::unique_ptr<Engine::AnimatorController> controller;
    Engine::NullAudioOutput audioOutput;
    bool withAudio;
    Korvo::GameStateSystem* states = nullptr;
    Korvo::Input::EventSystemSystem* eventSystems = nullptr;
};

} // namespace ScreenTests
