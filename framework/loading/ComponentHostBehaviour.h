#pragma once
// ComponentHostBehaviour: a behaviour that offers its delayed calls and routines through
// IComponentHost, for components that framework code drives without knowing their class.

#include "engine/core/Behaviour.h"
#include "framework/loading/IComponentHost.h"

namespace Korvo::Loading {

class ComponentHostBehaviour : public Engine::Behaviour, public IComponentHost {
public:
    void Invoke(std::string_view methodName, float time) override { Behaviour::Invoke(methodName, time); }
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate) override {
        Behaviour::InvokeRepeating(methodName, time, repeatRate);
    }
    bool IsInvoking(std::string_view methodName) const override { return Behaviour::IsInvoking(methodName); }
    bool IsInvoking() const override { return Behaviour::IsInvoking(); }
    Engine::RoutineId StartRoutine(Engine::Routine routine) override { return Behaviour::StartRoutine(std::move(routine)); }
};

} // namespace Korvo::Loading
