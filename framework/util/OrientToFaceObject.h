#pragma once
// OrientToFaceObject: keeps its object turned towards a target, every frame while enabled. On an
// object marked static it disables itself when it wakes, and never turns.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Korvo {

class OrientToFaceObject : public Engine::Behaviour {
public:
    // The transform to face; with none the object is left as it is.
    Engine::Ref<Engine::Transform> objectToFace;
    // Euler angles in degrees applied in the object's own axes after facing the target.
    Engine::Vector3 rotationOffset{};

    // Turns the object to look at the target, world up as up, then by rotationOffset.
    void OrientToFaceTargetObject();

    // OrientToFaceTargetObject once on every OrientToFaceObject in the loaded scenes and the
    // persistent scene, inactive and disabled ones included.
    static void OrientAllInScene();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Korvo
