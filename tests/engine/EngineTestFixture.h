#pragma once
// A fresh runtime per test with an active scene "Test", the engine log captured, and Probe:
// a behaviour that writes each hook it receives to a journal and runs an optional action.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace EngineTests {

// A step that floats add up exactly, so that time-based waits land on known frames.
inline constexpr float Frame = 1.0f / 64.0f;

// Lines written by probes and tests, in the order they happened.
class Journal {
public:
    void Write(std::string line) { lines.push_back(std::move(line)); }
    // The lines written since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

class Probe : public Engine::Behaviour {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    const std::string& Label() const { return label; }

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }

private:
    void Hook(const char* hook, const Action& action) {
        journal.Write(label + "." + hook);
        if (action) {
            action(*this);
        }
    }

    Journal& journal;
    std::string label;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        previousSink = Engine::Log::SetSink(
            [this](Engine::Log::Level level, std::string_view line) {
                if (level == Engine::Log::Level::Error) {
                    errors.emplace_back(line);
                }
            });
        runtime = std::make_unique<Engine::Runtime>();
        scene = Engine::SceneManager::CreateScene("Test");
    }

    ~EngineTest() override {
        runtime.reset();
        Engine::Log::SetSink(std::move(previousSink));
    }

    void Step(int frames = 1, float seconds = Frame) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(seconds);
        }
    }

    // A new root object in the active scene with a probe labelled `label`.
    Probe& AddProbe(const std::string& objectName, const std::string& label) {
        return Engine::GameObject::Create(objectName).AddComponent<Probe>(journal, label);
    }

    std::vector<std::string> errors; // error lines the engine logged
    Journal journal;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene scene;

private:
    Engine::Log::Sink previousSink;
};

} // namespace EngineTests
