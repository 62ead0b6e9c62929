#pragma once
// SynchroniseAnotherTransformToThis: the settings for copying this object's transform onto
// another; it has no run-time behaviour in this program.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Korvo {

class SynchroniseAnotherTransformToThis : public Engine::Behaviour {
public:
    // The transform that would follow this one.
    Engine::Ref<Engine::Transform> transformToSyncTo;
    bool synchronisePosition = true;
    bool synchroniseRotation = true;
    bool synchroniseScale = true;
};

} // namespace Korvo
