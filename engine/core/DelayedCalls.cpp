#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void DelayedCalls::Add(Behaviour& host, std::string method, float due, float repeatRate) {
    calls.push_back(Call{Ref<Behaviour>(host), &host, std::move(method), due, repeatRate, false});
}

void DelayedCalls::Cancel(const Behaviour& host) {
    for (Call& c : calls) {
        if (c.key == &host) {
            c.cancelled = true;
        }
    }
}

void DelayedCalls::Cancel(const Behaviour& host, std::string_view method) {
    for (Call& c : calls) {
        if (c.key == &host && c.method == method) {
            c.cancelled = true;
        }
    }
}

bool DelayedCalls::Has(const Behaviour& host) const {
    for (const Call& c : calls) {
        if (c.key == &host && !c.cancelled && c.host) {
            return true;
        }
    }
    return false;
}

bool DelayedCalls::Has(const Behaviour& host, std::string_view method) const {
    for (const Call& c : calls) {
        if (c.key == &host && c.method == method && !c.cancelled && c.host) {
            return true;
        }
    }
    return false;
}

void DelayedCalls::Tick() {
    const float now = Time::GameTime();
    // Calls added while firing wait for the next frame.
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || calls[i].due > now) {
            continue;
        }
        Behaviour* host = calls[i].host.Get();
        if (!host) {
            calls[i].cancelled = true;
            continue;
        }
        if (calls[i].repeatRate > 0.0f) {
            calls[i].due += calls[i].repeatRate;
            if (calls[i].due <= now) {
                calls[i].due = now + calls[i].repeatRate;
            }
        } else {
            calls[i].cancelled = true;
        }
        const std::string method = calls[i].method; // the handler may add calls
        const TypeInfo* type = host->Type();
        const TypeInfo::Handler* handler = type ? type->FindHandler(method) : nullptr;
        if (!handler) {
            continue;
        }
        try {
            (*handler)(*host);
        } catch (...) {
            Log::Exception("a delayed call of " + method, std::current_exception());
        }
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled || !c.host; });
}

} // namespace Engine
