#pragma once
// BootedGame: the whole game booted for a benchmark (RealGame, without a display: a benchmark
// that draws adds its own frame renderer), signed in as a player of 16 or more who declined data
// collection, at the game selection; frames stepped on the virtual clock.

#include <stdexcept>

#include "framework/core/GameStateSystem.h"
#include "game/states/TitleState.h"
#include "tests/support/RealGame.h"

class BootedGame {
public:
    static constexpr float FrameTime = RealGame::FrameTime;

    BootedGame() : game(std::nullopt, "zemlo-bench-game") {
        // The front end loads (the tables with it) and enters the title.
        game.SkipFirstStartQuestions();
        States().GetState<GameStates::TitleState>().ProceedToNextState();
    }

    static Korvo::GameStateSystem& States() { return RealGame::States(); }
    void Step() { game.Step(); }
    template <class T>
    void StepUntil() {
        if (!game.StepUntil([] { return RealGame::IsCurrent<T>(); }, 10000)) {
            throw std::runtime_error("the game never reached the state");
        }
    }

private:
    RealGame game;
};
