#pragma once
// AdvertisingCallbackHandler: receives the advertising service's answers to its initialisation, on
// the scene object of that name, which lives in the persistent scene.

#include <string>

#include "engine/core/Behaviour.h"

class AdvertisingCallbackHandler : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "AdvertisingCallbackHandler";

    void OnInitializationComplete() { areAdvertsInitialised = true; }
    // A failed start counts as an answer too: the service has finished starting.
    void OnInitializationFailed(const std::string& /*message*/) { areAdvertsInitialised = true; }

    bool areAdvertsInitialised = false;
};
