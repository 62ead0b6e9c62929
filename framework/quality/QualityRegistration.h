#pragma once
// The quality settings asset, the camera components and the disablers, registered with their fields.

#include "engine/reflect/TypeRegistry.h"

namespace Korvo::Quality {

void RegisterQualityTypes(Engine::TypeRegistry& registry);

} // namespace Korvo::Quality
