#pragma once
// DelayedCalls: the current runtime's pending Invoke and InvokeRepeating calls. Internal to
// the engine; behaviours schedule through Behaviour::Invoke.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;

class DelayedCalls {
public:
    // Schedules `method` on `host` at game time `due`, then every `repeatRate` seconds when it
    // is positive.
    void Add(Behaviour& host, std::string method, float due, float repeatRate);
    void Cancel(const Behaviour& host);
    void Cancel(const Behaviour& host, std::string_view method);
    bool Has(const Behaviour& host) const;
    bool Has(const Behaviour& host, std::string_view method) const;

    // Fires every call that is due; a call fires at most once per frame.
    void Tick();

private:
    struct Call {
        Ref<Behaviour> host;
        const Behaviour* key;
        std::string method;
        float due;
        float repeatRate;
        bool cancelled;
    };
    std::vector<Call> calls;
};

} // namespace Engine
