#include "engine/core/Runtime.h"

#include "engine/assets/DataAssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneStore.h"
#include "engine/reflect/EngineTypes.h"

namespace Engine {

namespace {
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}
} // namespace

Runtime::Runtime()
    : delayed(std::make_unique<DelayedCalls>()),
      scenes(std::make_unique<SceneStore>()),
      builtInAssets(std::make_unique<DataAssetStore>()) {
    if (CurrentRuntime()) {
        throw InvalidOperationError("A runtime is already running");
    }
    CurrentRuntime() = this;
    RegisterEngineTypes(types);
}

Runtime::~Runtime() {
    Shutdown();
    CurrentRuntime() = nullptr;
}

Runtime& Runtime::Current() {
    if (!CurrentRuntime()) {
        throw InvalidOperationError("No runtime is running");
    }
    return *CurrentRuntime();
}

Runtime* Runtime::TryCurrent() { return CurrentRuntime(); }

void Runtime::Step(float deltaSeconds) {
    if (isShutDown) {
        throw InvalidOperationError("The runtime has shut down");
    }
    clock.unscaledDeltaTime = deltaSeconds;
    clock.deltaTime = deltaSeconds * clock.timeScale;
    clock.unscaledTime += deltaSeconds;
    clock.gameTime += clock.deltaTime;
    ++clock.frameCount;

    loop.RunPhase(PlayerLoopPhase::Input);
    loop.RunPhase(PlayerLoopPhase::PreUpdate);
    loop.RunPhase(PlayerLoopPhase::Update);
    UpdateBehaviours();
    loop.RunPhase(PlayerLoopPhase::Routines);
    routines.Tick();
    delayed->Tick();
    loop.RunPhase(PlayerLoopPhase::LateUpdate);
    LateUpdateBehaviours();
    loop.RunPhase(PlayerLoopPhase::AsyncOperations);
    std::vector<PendingOperation> ready;
    std::erase_if(pendingOperations, [&](PendingOperation& p) {
        if (p.readyFrame > clock.frameCount) {
            return false;
        }
        ready.push_back(std::move(p));
        return true;
    });
    for (PendingOperation& p : ready) {
        try {
            p.finish();
        } catch (...) {
            p.operation->SetError(std::current_exception());
            Log::Exception("an asynchronous operation", std::current_exception());
        }
        try {
            p.operation->Complete();
        } catch (...) {
            Log::Exception("a completion handler of an asynchronous operation", std::current_exception());
        }
    }
    loop.RunPhase(PlayerLoopPhase::Render);
    loop.RunPhase(PlayerLoopPhase::Destruction);
    FlushDestruction();
}

void Runtime::UpdateBehaviours() {
    // Behaviours enabled during this step wait for the next frame.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = behaviours[i]; b && !b->isStarted) {
            b->RunStart();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = behaviours[i]; b && b->isStarted) {
            b->RunUpdate();
        }
    }
}

void Runtime::LateUpdateBehaviours() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = behaviours[i]; b && b->isStarted) {
            b->RunLateUpdate();
        }
    }
}

void Runtime::AddBehaviour(Behaviour& behaviour) {
    if (behaviour.updateSlot != SIZE_MAX) {
        return;
    }
    behaviour.updateSlot = behaviours.size();
    behaviours.push_back(&behaviour);
}

void Runtime::RemoveBehaviour(const Behaviour& behaviour) {
    if (behaviour.updateSlot < behaviours.size() && behaviours[behaviour.updateSlot] == &behaviour) {
        behaviours[behaviour.updateSlot] = nullptr;
        const_cast<Behaviour&>(behaviour).updateSlot = SIZE_MAX;
        behavioursRemoved = true;
    }
}

void Runtime::QueueDestroy(Object& object) { destroyQueue.emplace_back(&object); }

void Runtime::FlushDestruction() {
    // Destruction hooks may queue more objects; they are destroyed in the same flush.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (const Ref<Object>& ref : batch) {
            if (Object* object = ref.Get()) {
                object->DestroyNow();
            }
        }
    }
    scenes->ReleaseUnloaded();
    if (behavioursRemoved) {
        behavioursRemoved = false;
        std::erase(behaviours, nullptr);
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            behaviours[i]->updateSlot = i;
        }
    }
}

void Runtime::ScheduleCompletion(AsyncOperationPtr operation, std::function<void()> finish) {
    pendingOperations.push_back(PendingOperation{std::move(operation), std::move(finish), clock.frameCount + 1});
}

void Runtime::Shutdown() {
    if (isShutDown) {
        return;
    }
    if (!quittingRaised) {
        quittingRaised = true;
        try {
            quitting.Invoke();
        } catch (...) {
            Log::Exception("the quitting notice", std::current_exception());
        }
    }
    scenes->DestroyAll();
    FlushDestruction();
    pendingOperations.clear();
    isShutDown = true;
}

// Application's requests that belong to the running loop.
void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::IsQuitRequested() { return Runtime::Current().IsQuitRequested(); }
Event<>& Application::Quitting() { return Runtime::Current().Quitting(); }
Event<bool>& Application::FocusChanged() { return Runtime::Current().FocusChanged(); }

} // namespace Engine
