#include "framework/players/Player.h"

#include <functional>
#include <string>
#include <utility>

namespace Korvo::Players {

Player::Player(PlatformAccountId platformAccountId, std::uint8_t localPlayerIndex, std::uint8_t guestIndex)
    : platformAccountId(std::move(platformAccountId)),
      localPlayerIndex(localPlayerIndex),
      guestIndex(guestIndex),
      properties(std::make_unique<PlayerProperties>(*this)),
      saveData(std::make_unique<PlayerSaveData>(*this)),
      input(std::make_unique<PlayerInput>(*this)) {}

bool Player::Equals(const Player* other) const {
    if (other == nullptr) {
        return false;
    }
    return other == this || (localPlayerIndex == other->localPlayerIndex && platformAccountId == other->platformAccountId &&
                              guestIndex == other->guestIndex);
}

bool Player::AreEqual(const Player* left, const Player* right) {
    return left == nullptr ? right == nullptr : left->Equals(right);
}

std::size_t Player::GetHashCode() const {
    std::size_t hash = std::hash<std::string>{}(platformAccountId.id);
    for (const std::size_t part : {std::size_t{localPlayerIndex}, std::size_t{guestIndex}}) {
        hash = hash * 31 + part;
    }
    return hash;
}

} // namespace Korvo::Players
