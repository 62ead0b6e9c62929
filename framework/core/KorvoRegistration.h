#pragma once
// The framework's registration list and start-up hooks. The game registers its own list
// after this one, so that framework systems are discovered first.

namespace Engine {
class StartupSequence;
class TypeRegistry;
} // namespace Engine

namespace Korvo {

// Registers every framework type that lookups by name or discovery use, in declaration order.
void RegisterKorvoTypes(Engine::TypeRegistry& registry);

// Hooks the system registry's two start-up steps into the engine's start-up sequence.
void AddKorvoStartupHooks(Engine::StartupSequence& startup);

} // namespace Korvo
