#pragma once
// Player: one local player, identified by its platform account and two small indices, and owner
// of its modules. Players are equal by value (see Equals).

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/players/PlatformAccountId.h"
#include "framework/players/PlayerInput.h"
#include "framework/players/PlayerProperties.h"
#include "framework/players/PlayerSaveData.h"

namespace Korvo::Players {

class Player final {
public:
    // Stores the identity, then creates the modules (properties, save data, input) without
    // setting them up.
    Player(PlatformAccountId platformAccountId, std::uint8_t localPlayerIndex, std::uint8_t guestIndex);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    PlatformAccountId platformAccountId;
    // The player's position in the local player list when it was added.
    std::uint8_t localPlayerIndex;
    // 0 for the first player on an account; the n-th further player on it gets n.
    std::uint8_t guestIndex;

    const std::unique_ptr<PlayerProperties> properties;
    const std::unique_ptr<PlayerSaveData> saveData;
    const std::unique_ptr<PlayerInput> input;

    // False for null; otherwise true exactly when both have the same local player index,
    // account and guest index.
    bool Equals(const Player* other) const;
    bool operator==(const Player& other) const { return Equals(&other); }
    // Equality where either side may be null: two nulls are equal, null and a player are not.
    static bool AreEqual(const Player* left, const Player* right);

    // Combines the account, the local player index and the guest index.
    std::size_t GetHashCode() const;
};

} // namespace Korvo::Players
