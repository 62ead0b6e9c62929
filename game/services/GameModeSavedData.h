#pragma once
// GameModeSavedData: the save game's statistics of one game mode (ZemloSaveGame::GameModeSavedData).

#include <cstdint>
#include <string_view>

struct GameModeSavedData {
    static constexpr std::string_view TypeName = "ZemloSaveGame+GameModeSavedData";

    // Finished quiz sessions of the mode.
    std::uint32_t numOfGamesPlayed = 0;
    // Best score of the mode, bonuses included.
    std::uint32_t highScore = 0;
    // Every point and end-of-game bonus ever earned in the mode.
    std::uint32_t lifetimeScore = 0;

    bool operator==(const GameModeSavedData&) const = default;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("numOfGamesPlayed", value.numOfGamesPlayed);
        visitor("highScore", value.highScore);
        visitor("lifetimeScore", value.lifetimeScore);
    }
};
