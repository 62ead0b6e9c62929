#pragma once
// ZemloApplication: prepares the current runtime for the game (the framework's and the game's
// registration lists, the game's scenes, the start-up hooks) and names its first scene.

namespace Engine {
class StartupSequence;
class TypeRegistry;
} // namespace Engine

class ZemloApplication {
public:
    static constexpr const char* FirstScene = "Start";

    // Registers everything into the current runtime and adds the hooks to `startup`; then
    // `startup.Run(FirstScene)` starts the game.
    static void Prepare(Engine::StartupSequence& startup);

    // The game's registration list, in declaration order.
    static void RegisterZemloTypes(Engine::TypeRegistry& registry);
};
