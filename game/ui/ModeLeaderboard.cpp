/*
 * Gathers the active mode, the platform system and the primary player, then asks the platform to
 * show the mode's leaderboard around that player's account.
 */
#include "game/ui/ModeLeaderboard.h"

#include <memory>
#include <optional>
#include <string>

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "game/quiz/GameMode.h"
#include "game/services/PrimarySaveGame.h"
#include "game/states/InGameState.h"

namespace Zemlo::UI {

void ShowActiveModeLeaderboard(Korvo::GameStateSystem& states) {
    const GameMode* mode = states.GetState<GameStates::InGameState>().activeGameMode.get();
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    // Each of these is dereferenced below, so one missing piece ends the call quietly.
    if (mode == nullptr || platform == nullptr || !platform->leaderboards || !player) {
        return;
    }
    // A missing identifier and an empty one are treated alike: nothing opens.
    if (const std::optional<std::string> id = mode->LeaderboardId(); id && !id->empty()) {
        platform->leaderboards->ShowLeaderboardsUI_AroundPlayer(player->platformAccountId, *id);
    }
}

} // namespace Zemlo::UI
