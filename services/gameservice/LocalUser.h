#pragma once
// The user signed in to the game service on this device.

#include <string>

namespace Services {

struct LocalUser {
    // The game service's identifier of the user; empty before authentication.
    std::string userId;
    std::string userName;
};

// A user as the game service describes it to other players.
struct UserProfile {
    std::string userId;
    std::string userName;
};

} // namespace Services
