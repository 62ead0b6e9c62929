#pragma once
// IComponentHost: the delayed calls and routines of a component, reachable without knowing its
// class. Implementations forward to the engine's Behaviour facilities for that component.

#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace Korvo::Loading {

class IComponentHost {
public:
    virtual ~IComponentHost() = default;

    // Calls the component's registered handler `methodName` after `time` seconds of game time.
    virtual void Invoke(std::string_view methodName, float time) = 0;
    // As Invoke, then again every `repeatRate` seconds.
    virtual void InvokeRepeating(std::string_view methodName, float time, float repeatRate) = 0;
    // Whether a call of `methodName` is pending.
    virtual bool IsInvoking(std::string_view methodName) const = 0;
    // Whether any call is pending.
    virtual bool IsInvoking() const = 0;
    // Runs `routine` on the component (see Engine::Behaviour::StartRoutine).
    virtual Engine::RoutineId StartRoutine(Engine::Routine routine) = 0;
};

} // namespace Korvo::Loading
