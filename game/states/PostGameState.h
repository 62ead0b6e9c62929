#pragma once
// PostGameState: the results of a finished session. While it is current the music fades out;
// Continue leads to the daily score target, or straight back to the game selection for a
// session that scored nothing.

#include <cstdint>

#include "framework/core/GameState.h"

namespace Korvo::Audio {
class MusicSystem;
}

namespace GameStates {

class PostGameState : public Korvo::GameState {
public:
    // The mode's high score before this session; set by the in-game state as the session starts.
    std::uint32_t previousHighScore = 0;

    // Caches the music system and its master volume.
    void OnStateEnabled() override;
    // Halves the music master volume every frame.
    void OnStateUpdate(float deltaTime) override;
    // Stops the music and restores the cached master volume.
    void OnStateDisabled() override;

    void ProceedToNextState();
    // Shows the questions missed in the game (the review state); nothing when none was missed.
    void ShowReview();

private:
    Korvo::Audio::MusicSystem* musicSystem = nullptr;
    float cachedMusicVolume = 0.0f;
};

} // namespace GameStates
