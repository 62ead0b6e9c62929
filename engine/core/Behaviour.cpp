#include "engine/core/Behaviour.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

template <class F>
void Guarded(const Behaviour& self, const char* hook, F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::string(hook) + " of " + self.GetGameObject().Name(), std::current_exception());
    }
}

} // namespace

Behaviour::~Behaviour() {
    // A safety net for behaviours freed without the usual teardown (an object destroyed from
    // inside a hook of its own destruction): nothing may keep pointing at this one.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->RemoveBehaviour(*this);
        runtime->Routines().StopAll(*this);
        runtime->Delayed().Cancel(*this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    SceneChanges::Note();
    if (value) {
        if (GetGameObject().ActiveInHierarchy() && isAwake && !GetGameObject().IsBuilding()) {
            RunEnable();
        }
    } else {
        RunDisable();
    }
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy()) {
        throw InvalidOperationError("Routine couldn't be started because the game object '" + GetGameObject().Name() +
                                    "' is inactive");
    }
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { Runtime::Current().Routines().Stop(id); }

void Behaviour::StopAllRoutines() { Runtime::Current().Routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    const TypeInfo* type = Type();
    if (!type || !type->FindHandler(method)) {
        throw ArgumentError("Method " + std::string(method) + " can't be invoked on " + Name() +
                            ": it is not a registered handler of its type");
    }
    Runtime::Current().Delayed().Add(*this, std::string(method), Time::GameTime() + delay, repeatRate);
}

void Behaviour::CancelInvoke() { Runtime::Current().Delayed().Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view method) { Runtime::Current().Delayed().Cancel(*this, method); }
bool Behaviour::IsInvoking() const { return Runtime::Current().Delayed().Has(*this); }
bool Behaviour::IsInvoking(std::string_view method) const { return Runtime::Current().Delayed().Has(*this, method); }

void Behaviour::RunAwake() {
    if (isAwake) {
        return;
    }
    isAwake = true;
    Guarded(*this, "Awake", [this] { Awake(); });
}

void Behaviour::RunEnable() {
    if (isLive || !enabled || isDestroyed) {
        return;
    }
    isLive = true;
    Runtime::Current().AddBehaviour(*this);
    Guarded(*this, "OnEnable", [this] { OnEnable(); });
}

void Behaviour::RunDisable() {
    if (!isLive) {
        return;
    }
    isLive = false;
    Runtime::Current().RemoveBehaviour(*this);
    Guarded(*this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::RunDestroy() {
    Runtime& runtime = Runtime::Current();
    runtime.Routines().StopAll(*this);
    runtime.Delayed().Cancel(*this);
    if (isAwake && !isDestroyed) {
        isDestroyed = true;
        Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
    }
    isDestroyed = true;
}

void Behaviour::RunStart() {
    isStarted = true;
    Guarded(*this, "Start", [this] { Start(); });
}

void Behaviour::RunUpdate() {
    Guarded(*this, "Update", [this] { Update(); });
}

void Behaviour::RunLateUpdate() {
    Guarded(*this, "LateUpdate", [this] { LateUpdate(); });
}

} // namespace Engine
