#pragma once
// The quality settings asset and the camera components, registered with their fields.

#include "engine/reflect/TypeRegistry.h"

namespace Korvo::Quality {

void RegisterQualityTypes(Engine::TypeRegistry& registry);

} // namespace Korvo::Quality
