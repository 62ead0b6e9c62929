#pragma once
// The screens and widgets of the game's interface, registered with the fields scene files set
// (content/README.md lists them); runtime state stays unregistered.

namespace Engine {
class TypeRegistry;
}

namespace Zemlo::UI {

// Registers after ZemloScreen, which the screens derive from.
void RegisterUITypes(Engine::TypeRegistry& registry);

} // namespace Zemlo::UI
