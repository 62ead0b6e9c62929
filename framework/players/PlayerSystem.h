#pragma once
// PlayerSystem: the local players in the order they were added, and the one primary player among
// them, through whom the game reaches the save game. Accounts come from the platform's sign-in
// module. Main thread only.

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"
#include "framework/core/Systems.h"
#include "framework/players/PlatformAccountId.h"
#include "framework/players/Player.h"

namespace Korvo {
class SignIn;
}

namespace Korvo::Players {

class PlayerSystem : public Korvo::Systems::System {
public:
    // Fired after a player was added to or removed from the list.
    Engine::Event<> onLocalPlayersChanged;
    // Fired with (new primary player, previous primary player) when they differ by value.
    Engine::Event<std::shared_ptr<Player>, std::shared_ptr<Player>> onPrimaryPlayerChanged;

    int Priority() const override { return std::numeric_limits<int>::max() - 120; }
    // Starts with no local players.
    void Setup() override;
    // Drops the list.
    void Cleanup() override;

    const std::vector<std::shared_ptr<Player>>& LocalPlayers() const { return localPlayers; }

    const std::shared_ptr<Player>& PrimaryPlayer() const { return primaryPlayer; }
    // Stores the player (or none), then fires onPrimaryPlayerChanged when it differs by value
    // from the previous one.
    void PrimaryPlayer(std::shared_ptr<Player> value);
    // Makes newPlayer primary unless the primary player already equals it by value.
    void SetPrimaryPlayer(std::shared_ptr<Player> newPlayer);

    // Adds a player for the first signed-in account no local player uses; else, when guests are
    // allowed, for the first signed-in account; else asks the user to sign in and returns none,
    // the player being added later by the sign-in's success.
    std::shared_ptr<Player> AddNewPlayer();
    // Adds a player for the account, a guest when the account already has one: set up, made
    // primary when there is none (before it joins the list), appended, announced. An invalid
    // account is an argument error; a second player on an account without guests an error.
    std::shared_ptr<Player> AddNewPlayer(const PlatformAccountId& platformAccountId);
    // Adds a player for the account linked to the device (or for a signed-in account when none
    // is) and binds the device to it. A device a player already holds is an error.
    std::shared_ptr<Player> AddNewPlayer(const Engine::InputDevicePtr& inputDevice);
    // The first local player on the account linked to the device, or holding a device with its
    // id; none when there is none. A null device is an argument error.
    std::shared_ptr<Player> FindPlayerWithInputDevice(const Engine::InputDevicePtr& inputDevice) const;
    // The local players on the account, in list order.
    std::vector<std::shared_ptr<Player>> FindPlayersWithPlatformAccountId(const PlatformAccountId& platformAccountId) const;
    // Removes the player from the list (when an equal one is there), clears the primary player
    // when it equals it, cleans its modules up, and announces the removal when there was one.
    // A null player is an argument error.
    void DestroyPlayer(std::shared_ptr<Player> player);

private:
    static SignIn& SignInModule();

    std::vector<std::shared_ptr<Player>> localPlayers;
    std::shared_ptr<Player> primaryPlayer;
};

} // namespace Korvo::Players
