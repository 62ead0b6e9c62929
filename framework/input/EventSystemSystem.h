#pragma once
// EventSystemSystem: one UI event system per local player, named after the player's account, and
// a fallback used while no player has one (paused whenever any player has). All live under the
// "EventSystems" object, which survives scene changes, and follow the player list. Main thread
// only.

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Systems.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/players/PlatformAccountId.h"

namespace Korvo::Players {
class Player;
}

namespace Korvo::Input {

class EventSystemSystem : public Korvo::Systems::System {
public:
    static constexpr const char* ContainerName = "EventSystems";

    // Hears the player list.
    void Setup() override;
    // The container, an event system for every local player, and the fallback (paused when a
    // player has one).
    void SetupSceneObjects() override;
    // Destroys every event system, the fallback and the container.
    void Cleanup() override;

    // The player's event system, else the fallback. A null player is an argument error.
    KorvoEventSystem* GetEventSystemForPlayer(const std::shared_ptr<Players::Player>& player) const;
    // Makes the player's event system (replacing an older one for the account) and pauses the
    // fallback. A null player is an argument error.
    void CreateEventSystemForPlayer(const std::shared_ptr<Players::Player>& player);
    // An event system under the container with a UI input module driven by its own UI action map.
    KorvoEventSystem* CreateEventSystem();
    void DestroyEventSystemForPlayer(const std::shared_ptr<Players::Player>& player);
    // Destroys the account's event system, if any; the fallback is paused exactly while others remain.
    void DestroyEventSystemForPlayerId(const Players::PlatformAccountId& id);
    // Drops the event systems of accounts no local player has, then makes one for each player without.
    void OnLocalPlayersChanged();

    KorvoEventSystem* FallbackEventSystem() const { return fallbackEventSystem.Get(); }
    Engine::GameObject* Container() const { return container.Get(); }

private:
    void PauseFallback();

    std::map<std::string, Engine::Ref<KorvoEventSystem>> playerEventSystems;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<KorvoEventSystem> fallbackEventSystem;
    bool listening = false;
};

} // namespace Korvo::Input
