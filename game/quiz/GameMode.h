#pragma once
// GameMode: one kind of quiz: which table it asks about and with which columns, how long a
// session is, how long the first countdown lasts, and which leaderboard and achievements it
// feeds. Modes are stateless; the concrete ones live in namespace GameModes and are registered
// in the game's type list, from which CreateGameModeFromGUID creates them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/language/LocalisationKey.h"
#include "game/quiz/GameModeGUID.h"

class GameMode {
public:
    GameMode() = default;
    virtual ~GameMode() = default;
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

    virtual const GameModeGUID& GUID() const = 0;
    // The mode's title.
    virtual Korvo::Language::LocalisationKey Name() const = 0;
    // A one-line description.
    virtual Korvo::Language::LocalisationKey Description() const = 0;
    // The question shown above every prompt.
    virtual Korvo::Language::LocalisationKey Prompt() const = 0;
    virtual std::int32_t NumOfQuestionsInASession() const = 0;
    // The game service's identifiers; none where the mode has no such leaderboard or achievement.
    virtual std::optional<std::string> LeaderboardId() const { return std::nullopt; }
    virtual std::optional<std::string> ProAchievementId() const { return std::nullopt; }
    virtual std::optional<std::string> MasterAchievementId() const { return std::nullopt; }
    virtual std::optional<std::string> LifetimeScoreAchievementId() const { return std::nullopt; }
    // Length of the first question's countdown, in seconds.
    virtual std::int32_t maxTimerDuration() const { return 10; }
    // Sets up question generation for this mode with its table and columns, which makes
    // question 0; the generator's argument errors pass through.
    virtual void Setup() = 0;

    // A new instance of the first concrete mode registered in the current runtime's type
    // registry whose GUID equals `guid`; Engine::Exception "No GameMode found with the GUID
    // {0}" when none does.
    static std::unique_ptr<GameMode> CreateGameModeFromGUID(const GameModeGUID& guid);
};
