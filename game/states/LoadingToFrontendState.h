#pragma once
// The first state of the game: it puts the front end together and moves on to the title on
// its first update. The front end is built in code for now (Zemlo::UI::FrontendLayout); the
// assets its screens share live here.

#include <memory>

#include "engine/assets/DataAssetStore.h"
#include "framework/core/GameState.h"

namespace GameStates {

class LoadingToFrontendState : public Korvo::GameState {
public:
    void OnStateUpdate(float deltaTime) override;

private:
    std::unique_ptr<Engine::DataAssetStore> frontendAssets;
};

} // namespace GameStates
