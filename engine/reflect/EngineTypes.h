#pragma once
// The engine's registration list: every engine type that scene data or lookups by name use,
// in declaration order (bases first). A runtime registers it when it starts.

namespace Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& registry);

} // namespace Engine
