#pragma once
// PlayerModule: the base of the modules a player owns (properties, save data). The player system
// sets a module up when its player is added and cleans it up when the player is destroyed.

namespace Korvo::Players {

class Player;

class PlayerModule {
public:
    explicit PlayerModule(Player& parent) : parent(parent) {}
    virtual ~PlayerModule() = default;
    PlayerModule(const PlayerModule&) = delete;
    PlayerModule& operator=(const PlayerModule&) = delete;

    virtual void Setup() {}
    virtual void Cleanup() {}

    // The owning player, which outlives the module.
    Player& parent;
};

} // namespace Korvo::Players
