#pragma once
// GameHistory: the last games of every mode, for the profile's progress chart, and each mode's
// right answers and questions over all its finished games, for its accuracy. It lives in the
// persistent store under an entry of its own (StoreKey, JSON text), beside the save record.
//
// Reading never fails: an absent entry is an empty history; an entry that is not a history
// (damaged, or hand-edited into something else) is logged as an error, copied aside to
// DamagedKey and read as empty, so the next write starts afresh and nothing else is touched.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/PlayedGame.h"

namespace Engine {
class PersistentStore;
}

class GameHistory {
public:
    static constexpr std::string_view StoreKey = "GameHistory";
    static constexpr std::string_view DamagedKey = "GameHistory-damaged";
    static constexpr std::size_t GamesKeptPerMode = 30;

    struct ModeHistory {
        // Oldest first, at most GamesKeptPerMode.
        std::vector<PlayedGame> games;
        std::int64_t rightAnswers = 0;
        std::int64_t questionsAsked = 0;

        bool operator==(const ModeHistory&) const = default;
    };

    static GameHistory Load(Engine::PersistentStore& store);
    // Writes the whole history in one committed write.
    void Write(Engine::PersistentStore& store) const;

    // Adds a finished game of the mode, dropping the mode's oldest beyond GamesKeptPerMode.
    void Add(std::string_view modeGuid, const PlayedGame& game);
    // The mode's history; empty for a mode never played.
    const ModeHistory& Mode(std::string_view modeGuid) const;

    // Loads the current store's history, adds the game and writes it back.
    static void Record(std::string_view modeGuid, const PlayedGame& game);

    bool operator==(const GameHistory&) const = default;

private:
    std::map<std::string, ModeHistory, std::less<>> modes;
};
