#pragma once
// PrimarySaveGame: the primary player's record, through which the game's states and rules read
// and change the save game.

#include <memory>

class ZemloSaveGame;
namespace Korvo::Players {
class Player;
}

class PrimarySaveGame {
public:
    // The player system's primary player, or null without the system or a player.
    static std::shared_ptr<Korvo::Players::Player> Player();
    // That player's record when it is a ZemloSaveGame; null otherwise.
    static std::shared_ptr<ZemloSaveGame> Get();
    // Get(), validated; null without a record.
    static std::shared_ptr<ZemloSaveGame> GetValidated();
    // Writes the primary player's record to disk (the answer is not awaited); nothing without one.
    static void WriteToDisk();
};
