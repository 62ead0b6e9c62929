#pragma once
// A runtime and a system registry holding only the loading system, over a content root whose
// bundles the packer builds from small authored files:
//   notes                 data assets (Tests.Note)
//   globals_scenes        the scene "Globals": a listener on an inactive object, a note reader
//                         referring to "notes" (so the bundle depends on it)
//   menu_scenes, game_scenes  the scenes "Menu" and "Game", a listener each
//   broken_scenes         the scene "Broken", naming an unregistered component type
// The boot scene "Start" is built in code and open from the start, as in the game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/Systems.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"
#include "framework/loading/LoadingSystem.h"
#include "tests/support/PackedContent.h"

namespace LoadingTests {

class Note : public Engine::DataAsset {
public:
    std::string text;
};

inline std::vector<std::string>& Heard() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "<label>.OnLoaded" and "<label>.OnUnload" to Heard().
class Listener : public Engine::Behaviour, public Korvo::Loading::ILoaded, public Korvo::Loading::IUnloaded {
public:
    std::string label;
    void OnLoaded() override { Heard().push_back(label + ".OnLoaded"); }
    void OnUnload() override { Heard().push_back(label + ".OnUnload"); }
};

class NoteReader : public Engine::Behaviour {
public:
    Engine::Ref<Note> note;
};

inline std::string ListenerScene(const std::string& label, bool active = true) {
    return R"({"objects": [{"name": ")" + label + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "Tests.Listener", "label": ")" + label + R"("}]}]})";
}

class LoadingTest : public ::testing::Test {
protected:
    LoadingTest() {
        Heard().clear();
        previousRoot = Engine::Application::ContentRoot();
        previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                logged.emplace_back(line);
            }
        });
        content.Write("Notes/First.json", R"({"type": "Tests.Note", "text": "one"})");
        content.Write("Scenes/Globals.json", R"({"objects": [
            {"name": "Globals", "active": false, "components": [{"type": "Tests.Listener", "label": "Globals"}]},
            {"name": "Reader", "components": [{"type": "Tests.NoteReader", "note": {"bundle": "notes", "asset": "First"}}]}]})");
        content.Write("Scenes/Menu.json", ListenerScene("Menu"));
        content.Write("Scenes/Game.json", ListenerScene("Game"));
        content.Write("Scenes/Broken.json", R"({"objects": [{"name": "B", "components": [{"type": "Tests.Missing"}]}]})");
        content.Pack(R"({"bundles": [
            {"name": "notes", "folders": ["Notes"]},
            {"name": "globals_scenes", "scenes": ["Scenes/Globals.json"]},
            {"name": "menu_scenes", "scenes": ["Scenes/Menu.json"]},
            {"name": "game_scenes", "scenes": ["Scenes/Game.json"]},
            {"name": "broken_scenes", "scenes": ["Scenes/Broken.json"]}]})");
        Engine::Application::SetContentRoot(content.Root());
    }

    ~LoadingTest() override {
        if (started) {
            Korvo::Systems::Cleanup();
        }
        Korvo::Systems::ResetForTests();
        runtime.reset();
        Engine::Application::SetContentRoot(previousRoot);
        Engine::Log::SetSink(std::move(previousSink));
    }

    // The start-up sequence of the game with the loading system alone.
    void Start() {
        Korvo::Systems::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::TypeRegistry& types = runtime->Types();
        types.Register<Korvo::Handler, Engine::Behaviour>("Korvo.Handler");
        types.Register<Korvo::Systems::System>("Korvo.Systems.System");
        types.Register<Korvo::Loading::LoadingSystem, Korvo::Systems::System>("Korvo.Loading.LoadingSystem");
        types.Register<Note, Engine::DataAsset>("Tests.Note").Field("text", &Note::text);
        types.Register<Listener, Engine::Behaviour>("Tests.Listener").Field("label", &Listener::label);
        types.Register<NoteReader, Engine::Behaviour>("Tests.NoteReader").Field("note", &NoteReader::note);
        Engine::SceneManager::RegisterSceneBuilder("Start", [](Engine::Scene) {});
        Korvo::Systems::OnStart();
        Korvo::Systems::OnPreSceneLoad();
        Engine::SceneManager::LoadScene("Start");
        started = true;
        loading = Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }

    struct Outcome {
        int successes = 0;
        std::vector<std::string> failures;
    };

    // Starts an asynchronous operation that reports into `outcome`.
    void StartAsync(Korvo::Loading::LoadingParameters settings, Outcome& outcome) {
        loading->StartNewLoadOperationAsync(
            std::move(settings), [&outcome] { ++outcome.successes; },
            [&outcome](const std::string& message) { outcome.failures.push_back(message); });
    }

    // Runs an asynchronous operation to its end (at most 200 frames).
    Outcome Load(Korvo::Loading::LoadingParameters settings) {
        Outcome outcome;
        StartAsync(std::move(settings), outcome);
        for (int i = 0; i < 200 && outcome.successes == 0 && outcome.failures.size() < 2; ++i) {
            Step();
        }
        Step();
        return outcome;
    }

    static std::vector<std::string> OpenScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
            names.push_back(Engine::SceneManager::GetSceneAt(i).Name());
        }
        return names;
    }

    PackedContent content;
    std::unique_ptr<Engine::Runtime> runtime;
    Korvo::Loading::LoadingSystem* loading = nullptr;
    std::vector<std::string> logged;
    bool started = false;

private:
    std::filesystem::path previousRoot;
    Engine::Log::Sink previousSink;
};

} // namespace LoadingTests
