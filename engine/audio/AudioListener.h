#pragma once
// AudioListener: what hears the sources. Sounds are heard while at least one listener is
// enabled and active; the first of them is the active one (a scene has one).

#include "engine/core/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour {
public:
    // The enabled listener that came first, or null.
    static AudioListener* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
