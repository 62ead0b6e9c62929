#include "engine/reflect/EngineTypes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<Object>("Engine.Object");
    registry.Register<GameObject, Object>("Engine.GameObject");
    registry.Register<Component, Object>("Engine.Component");
    registry.Register<Transform, Component>("Engine.Transform");
    registry.Register<Behaviour, Component>("Engine.Behaviour");
    registry.Register<DataAsset, Object>("Engine.DataAsset");
}

} // namespace Engine
