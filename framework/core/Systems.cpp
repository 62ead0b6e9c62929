#include "framework/core/Systems.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/Logging.h"

namespace Korvo {

namespace {

struct Registry {
    std::vector<Systems::SystemReference> systems;
    Engine::Ref<Handler> handler;
    bool isInitialSetupDone = false;
    bool isPreSceneLoadSetupDone = false;
    Engine::EventToken quittingToken;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The marker of the registry's per-frame callback.
const void* TickMarker() { return &State(); }

} // namespace

Systems::System::~System() = default;

void Systems::System::PauseTick() {
    if (!isPaused) {
        isPaused = true;
        OnPaused();
    }
}

void Systems::System::UnpauseTick() {
    if (isPaused) {
        isPaused = false;
        OnUnpaused();
    }
}

Engine::RoutineId Systems::System::StartRoutine(Engine::Routine routine) {
    Handler* handler = GetHandler();
    if (!handler) {
        throw Engine::InvalidOperationError("Systems can't run routines before their scene objects exist");
    }
    return handler->StartRoutine(std::move(routine));
}

void Systems::System::StopRoutine(Engine::RoutineId id) {
    if (Handler* handler = GetHandler()) {
        handler->StopRoutine(id);
    }
}

Systems::System* Systems::Get(std::type_index type) {
    for (const SystemReference& ref : State().systems) {
        if (ref.Type == type) {
            return ref.System.get();
        }
    }
    return nullptr;
}

const std::vector<Systems::SystemReference>& Systems::All() { return State().systems; }

Handler* Systems::GetHandler() { return State().handler.Get(); }

bool Systems::AddAtRunTime(std::type_index type, std::unique_ptr<System> instance) {
    System& system = *instance;
    State().systems.push_back(SystemReference{type, std::move(instance)});
    try {
        system.Setup();
        system.OnUnpaused();
    } catch (...) {
        return false;
    }
    return true;
}

void Systems::DestroySystem(std::type_index type) {
    auto& systems = State().systems;
    auto it = std::find_if(systems.begin(), systems.end(), [&](const SystemReference& r) { return r.Type == type; });
    if (it == systems.end()) {
        return;
    }
    try {
        it->System->OnPaused();
        it->System->Cleanup();
    } catch (...) {
    }
    // The hooks may have changed the list; find the entry again before removing it.
    it = std::find_if(systems.begin(), systems.end(), [&](const SystemReference& r) { return r.Type == type; });
    if (it != systems.end()) {
        systems.erase(it);
    }
}

void Systems::OnStart() {
    Registry& state = State();
    if (state.isInitialSetupDone) {
        return;
    }
    try {
        state.quittingToken = Engine::Application::Quitting().Add([] { Systems::Cleanup(); });
        Setup();
    } catch (...) {
        // Start-up ends silently; whatever was registered stays registered.
    }
    state.isInitialSetupDone = true;
}

void Systems::Setup() {
    Registry& state = State();
    Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    const Engine::TypeInfo* base = types.Find<System>();
    if (!base) {
        throw Engine::InvalidOperationError("The framework's types are not registered");
    }
    for (const Engine::TypeInfo* type : types.CreatableTypesDerivedFrom(*base)) {
        std::unique_ptr<System> instance = type->Create<System>();
        if (instance && instance->AutomaticallyCreateOnBoot()) {
            state.systems.push_back(SystemReference{type->CppType(), std::move(instance)});
        }
    }
    std::stable_sort(state.systems.begin(), state.systems.end(), [](const SystemReference& a, const SystemReference& b) {
        return a.System->Priority() > b.System->Priority();
    });
    for (std::size_t i = 0; i < state.systems.size(); ++i) {
        state.systems[i].System->Setup();
    }
    for (std::size_t i = 0; i < state.systems.size(); ++i) {
        state.systems[i].System->OnUnpaused();
    }
}

void Systems::OnPreSceneLoad() {
    Registry& state = State();
    if (state.isPreSceneLoadSetupDone) {
        return;
    }
    state.isPreSceneLoadSetupDone = true;
    // SetupTick: the driver object lives in the scene kept across loads.
    Engine::GameObject& object = Engine::GameObject::Create("Systems", Engine::SceneManager::PersistentScene());
    state.handler = &object.AddComponent<Handler>();
    Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::PreUpdate, TickMarker(), [] { Systems::OnTick(); });
    for (std::size_t i = 0; i < state.systems.size(); ++i) {
        state.systems[i].System->SetupSceneObjects();
    }
}

void Systems::OnTick() {
    auto& systems = State().systems;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i].System;
        if (system.shouldTick && !system.isPaused) {
            system.OnTick();
        }
    }
}

void Systems::Cleanup() {
    Registry& state = State();
    try {
        if (Handler* handler = state.handler.Get()) {
            handler->GetGameObject().SetActive(false);
        }
        std::reverse(state.systems.begin(), state.systems.end());
        for (std::size_t i = 0; i < state.systems.size(); ++i) {
            state.systems[i].System->OnPaused();
        }
        for (std::size_t i = 0; i < state.systems.size(); ++i) {
            state.systems[i].System->Cleanup();
        }
        state.systems.clear();
        if (Handler* handler = state.handler.Get()) {
            Engine::Object::Destroy(&handler->GetGameObject());
        }
        state.handler = nullptr;
        Engine::PlayerLoop::Remove(TickMarker());
    } catch (...) {
        // Clean-up ends silently.
    }
}

void Systems::ResetForTests() {
    Registry& state = State();
    Engine::PlayerLoop::Remove(TickMarker());
    if (Engine::Runtime::TryCurrent() && state.quittingToken) {
        Engine::Application::Quitting().Remove(state.quittingToken);
    }
    state = Registry{};
}

} // namespace Korvo
