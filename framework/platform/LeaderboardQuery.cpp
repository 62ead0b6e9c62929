#include "framework/platform/LeaderboardQuery.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace Korvo {

LeaderboardQuery::LeaderboardQuery(std::weak_ptr<Services::IGameService> service) : service(std::move(service)) {}

void LeaderboardQuery::LoadScores(LoadCallback callback) {
    const std::shared_ptr<Services::IGameService> gameService = service.lock();
    if (!gameService) {
        throw Engine::InvalidOperationError("The leaderboard query's game service no longer exists");
    }
    // The answer holds the query, so a query its caller has let go of still takes it.
    gameService->LoadScores(id, userScope, timeScope, range.from, range.count,
                            [self = shared_from_this(), callback = std::move(callback)](const Services::LeaderboardScores& answer) {
                                self->scores = answer.rows;
                                self->localUserScore = answer.localUserRow;
                                if (callback) {
                                    callback(answer.success);
                                }
                            });
}

} // namespace Korvo
