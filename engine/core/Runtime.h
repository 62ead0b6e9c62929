#pragma once
// Runtime: everything one run of the engine owns (its type registry, scenes, clocks, frame
// loop, routines, delayed calls, destruction queue, quitting notice). The program makes one;
// each test makes its own. The static facades (Time, SceneManager, PlayerLoop, Application's
// quit and quitting notice) forward to the current runtime.
//
// One frame (Step):
//   the clocks advance by the step (scaled by the time scale for game time), the frame count grows
//   Input, PreUpdate callbacks
//   Start on behaviours that are enabled and have not started, then Update on started ones
//   routines resume, delayed calls fire
//   LateUpdate
//   ready asynchronous operations complete
//   Render callbacks
//   queued destructions run, unloaded scenes are released

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

class Behaviour;
class DataAssetStore;
class DelayedCalls;
class SceneStore;

struct Clock {
    float gameTime = 0.0f;
    float unscaledTime = 0.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
};

class Runtime {
public:
    // Becomes the current runtime. Only one runtime exists at a time: a second is an
    // invalid-operation error. The engine's own types are registered at once.
    Runtime();
    // Shuts down (if not done) and stops being current.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; an invalid-operation error when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame whose clocks advance by `deltaSeconds` of real time.
    void Step(float deltaSeconds);

    // Raises the quitting notice once, then destroys every scene and object (hooks run).
    void Shutdown();
    bool IsShutDown() const { return isShutDown; }

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    Event<>& Quitting() { return quitting; }
    Event<bool>& FocusChanged() { return focusChanged; }

    TypeRegistry& Types() { return types; }
    PlayerLoop& Loop() { return loop; }
    RoutineScheduler& Routines() { return routines; }
    DelayedCalls& Delayed() { return *delayed; }
    SceneStore& Scenes() { return *scenes; }
    Clock& GetClock() { return clock; }
    // The data assets that scene files reach by built-in resource path, kept for the run.
    DataAssetStore& BuiltInAssets() { return *builtInAssets; }

    // Engine internals: the behaviours to update, and objects waiting for destruction.
    void AddBehaviour(Behaviour& behaviour);
    void RemoveBehaviour(const Behaviour& behaviour);
    void QueueDestroy(Object& object);
    // Runs the queued destructions now (the frame's last step).
    void FlushDestruction();
    // Completes `operation` at the asynchronous-operations step of the next frame, after
    // running `finish` (whose exception is logged and kept as the operation's Error; the
    // operation completes all the same). An
    // exception from a handler of the operation's `completed` is logged and the frame goes on.
    void ScheduleCompletion(AsyncOperationPtr operation, std::function<void()> finish);

private:
    void UpdateBehaviours();
    void LateUpdateBehaviours();

    TypeRegistry types;
    PlayerLoop loop;
    RoutineScheduler routines;
    std::unique_ptr<DelayedCalls> delayed;
    std::unique_ptr<SceneStore> scenes;
    std::unique_ptr<DataAssetStore> builtInAssets;
    Clock clock;
    std::vector<Behaviour*> behaviours; // null slots are compacted after the frame
    bool behavioursRemoved = false;     // whether some slot is null
    std::vector<Ref<Object>> destroyQueue;
    struct PendingOperation {
        AsyncOperationPtr operation;
        std::function<void()> finish;
        int readyFrame;
    };
    std::vector<PendingOperation> pendingOperations;
    Event<> quitting;
    Event<bool> focusChanged;
    bool quitRequested = false;
    bool isShutDown = false;
    bool quittingRaised = false;
};

} // namespace Engine
