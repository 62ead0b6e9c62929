#include "framework/platform/Leaderboards.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/Exceptions.h"
#include "framework/platform/PlatformServices.h"

namespace Korvo {
namespace {

// Set by a service's answer, polled by the routine waiting for it.
template <class Answer>
struct Pending {
    bool done = false;
    Answer answer{};
};

// Whether a routine's module has been cleaned up or destroyed since the routine began.
bool IsCleanedUp(const std::weak_ptr<Leaderboards>& self) {
    const std::shared_ptr<Leaderboards> module = self.lock();
    return !module || !module->IsSetUp();
}

std::int64_t TruncateTowardZero(float score) {
    if (std::isnan(score)) {
        return 0;
    }
    // 2^63 is exact as a float; every float below it converts without overflow.
    constexpr float limit = 9223372036854775808.0f;
    if (score >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (score < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(score);
}

void RequireAccount(const Players::PlatformAccountId& platformAccountId, const char* message) {
    if (!platformAccountId.IsValid()) {
        throw Engine::ArgumentError(message);
    }
}

void RequireLeaderboard(const std::string& leaderboardId, const char* message) {
    if (leaderboardId.empty()) {
        throw Engine::ArgumentError(message);
    }
}

void RequireCount(int numOfScoresToGet) {
    if (numOfScoresToGet <= 0) {
        throw Engine::ArgumentError("numOfScoresToGet must be greater than 0!");
    }
}

void RequireCallback(const Leaderboards::ScoresCallback& callback) {
    if (!callback) {
        throw Engine::ArgumentNullError("Callback cannot be null!");
    }
}

constexpr const char* FetchWithoutAccount = "Cannot get leaderboard scores - platformAccountId is not set";
constexpr const char* FetchWithoutLeaderboard = "Cannot get leaderboard scores - leaderboardId is not set";

} // namespace

Leaderboards::LeaderboardScore::LeaderboardScore(std::int64_t rank, Players::PlatformAccountId platformAccountId,
                                                 std::optional<std::string> displayName, float score)
    : rank(rank), platformAccountId(std::move(platformAccountId)), displayName(std::move(displayName)), score(score) {}

void Leaderboards::Setup(PlatformSystem& platform) { parent = &platform; }

void Leaderboards::Cleanup() { parent = nullptr; }

Services::IGameService* Leaderboards::GameService() const {
    return parent != nullptr ? parent->GetPlatformServices().GameService() : nullptr;
}

Services::IGameService* Leaderboards::AvailableGameService() const {
    Services::IGameService* service = GameService();
    return service != nullptr && service->IsAuthenticated() ? service : nullptr;
}

bool Leaderboards::AreLeaderboardsAvailableForPlayer(const Players::PlatformAccountId& /*platformAccountId*/) const {
    return AvailableGameService() != nullptr;
}

void Leaderboards::WriteToLeaderboard(const Players::PlatformAccountId& platformAccountId,
                                      const std::string& leaderboardId, float scoreToWrite) {
    RequireAccount(platformAccountId, "Cannot write to leaderboard - platformAccountId is not set");
    RequireLeaderboard(leaderboardId, "Cannot write to leaderboard - leaderboardId is not set");
    Services::IGameService* service = AvailableGameService();
    if (service == nullptr) {
        return;
    }
    try {
        service->ReportScore(leaderboardId, TruncateTowardZero(scoreToWrite), nullptr);
    } catch (...) {
        // A failed post is not the caller's concern.
    }
}

std::shared_ptr<LeaderboardQuery> Leaderboards::CreateQuery(const std::string& leaderboardId,
                                                            const ScoresCallback& callback) const {
    std::shared_ptr<LeaderboardQuery> query;
    if (AvailableGameService() != nullptr) {
        try {
            query = parent->GetPlatformServices().CreateLeaderboardQuery();
        } catch (...) {
            // No query: answered with none below.
        }
    }
    if (!query) {
        callback(leaderboardId, std::nullopt);
        return nullptr;
    }
    query->id = leaderboardId;
    return query;
}

void Leaderboards::GetLeaderboardScores_AroundPlayer(const Players::PlatformAccountId& platformAccountId,
                                                     const std::string& leaderboardId, int numOfScoresToGet,
                                                     const ScoresCallback& callback) {
    RequireAccount(platformAccountId, FetchWithoutAccount);
    RequireLeaderboard(leaderboardId, FetchWithoutLeaderboard);
    RequireCount(numOfScoresToGet);
    RequireCallback(callback);
    const std::shared_ptr<LeaderboardQuery> query = CreateQuery(leaderboardId, callback);
    if (!query) {
        return;
    }
    query->userScope = Services::LeaderboardUserScope::Global;
    query->timeScope = Services::LeaderboardTimeScope::AllTime;
    parent->StartRoutine(GetScoresAroundPlayer(platformAccountId, query, numOfScoresToGet, callback));
}

void Leaderboards::GetLeaderboardScores_PlayersFriends(const Players::PlatformAccountId& platformAccountId,
                                                       const std::string& leaderboardId,
                                                       const ScoresCallback& callback) {
    RequireAccount(platformAccountId, FetchWithoutAccount);
    RequireLeaderboard(leaderboardId, FetchWithoutLeaderboard);
    RequireCallback(callback);
    const std::shared_ptr<LeaderboardQuery> query = CreateQuery(leaderboardId, callback);
    if (!query) {
        return;
    }
    query->userScope = Services::LeaderboardUserScope::FriendsOnly;
    query->timeScope = Services::LeaderboardTimeScope::AllTime;
    query->range = {1, 30};
    parent->StartRoutine(GetScores(query, callback));
}

void Leaderboards::GetLeaderboardScores_BestScores(const std::string& leaderboardId, int numOfScoresToGet,
                                                   const ScoresCallback& callback) {
    RequireLeaderboard(leaderboardId, FetchWithoutLeaderboard);
    RequireCount(numOfScoresToGet);
    RequireCallback(callback);
    const std::shared_ptr<LeaderboardQuery> query = CreateQuery(leaderboardId, callback);
    if (!query) {
        return;
    }
    query->range = {0, numOfScoresToGet};
    query->userScope = Services::LeaderboardUserScope::Global;
    query->timeScope = Services::LeaderboardTimeScope::AllTime;
    parent->StartRoutine(GetScores(query, callback));
}

LeaderboardQuery::Range Leaderboards::RangeAroundRank(std::int64_t rank, int numOfScoresToGet) {
    const double half = numOfScoresToGet * 0.5;
    const std::int64_t from = rank - static_cast<std::int64_t>(std::floor(half));
    const std::int64_t count = std::abs(rank + static_cast<std::int64_t>(std::ceil(half)) - from);
    return {from, count};
}

Engine::Routine Leaderboards::GetScoresAroundPlayer(Players::PlatformAccountId /*platformAccountId*/,
                                                    std::shared_ptr<LeaderboardQuery> query, int numOfScoresToGet,
                                                    ScoresCallback callback) {
    const std::weak_ptr<Leaderboards> self = weak_from_this();
    const auto rank = std::make_shared<Pending<std::int64_t>>();
    rank->answer = -1;
    query->range = {1, 1};
    try {
        query->LoadScores([rank, query](bool success) {
            if (success && query->localUserScore) {
                rank->answer = query->localUserScore->rank;
            }
            rank->done = true;
        });
    } catch (...) {
        rank->done = true;
    }
    while (!rank->done) {
        co_await Engine::NextFrame();
        if (IsCleanedUp(self)) {
            co_return;
        }
    }
    if (rank->answer < 0) {
        callback(query->id, std::nullopt);
        co_return;
    }
    query->range = RangeAroundRank(rank->answer, numOfScoresToGet);
    co_await GetScores(query, callback);
}

Engine::Routine Leaderboards::GetScores(std::shared_ptr<LeaderboardQuery> query, ScoresCallback callback) {
    const std::weak_ptr<Leaderboards> self = weak_from_this();
    const auto rows = std::make_shared<Pending<std::vector<Services::LeaderboardRow>>>();
    try {
        query->LoadScores([rows, query](bool success) {
            if (success) {
                rows->answer = query->scores;
            }
            rows->done = true;
        });
    } catch (...) {
        rows->done = true;
    }
    while (!rows->done) {
        co_await Engine::NextFrame();
        if (IsCleanedUp(self)) {
            co_return;
        }
    }
    if (rows->answer.empty()) {
        callback(query->id, std::nullopt);
        co_return;
    }

    std::vector<std::string> uncached;
    for (const Services::LeaderboardRow& row : query->scores) {
        if (!userDisplayNameCache.contains(row.userId)) {
            uncached.push_back(row.userId);
        }
    }
    if (!uncached.empty()) {
        const auto profiles = std::make_shared<Pending<std::vector<Services::UserProfile>>>();
        try {
            Services::IGameService* service = GameService();
            if (service == nullptr) {
                throw Engine::InvalidOperationError("No game service is active");
            }
            service->LoadUserProfiles(uncached, [profiles](const std::vector<Services::UserProfile>& answer) {
                profiles->answer = answer;
                profiles->done = true;
            });
        } catch (...) {
            profiles->done = true;
        }
        while (!profiles->done) {
            co_await Engine::NextFrame();
            if (IsCleanedUp(self)) {
                co_return;
            }
        }
        for (const Services::UserProfile& profile : profiles->answer) {
            if (!profile.userId.empty() && !profile.userName.empty()) {
                userDisplayNameCache.emplace(profile.userId, profile.userName);
            }
        }
    }

    std::vector<LeaderboardScore> scores;
    scores.reserve(rows->answer.size());
    for (const Services::LeaderboardRow& row : rows->answer) {
        const auto cached = userDisplayNameCache.find(row.userId);
        scores.emplace_back(row.rank, row.userId,
                            cached != userDisplayNameCache.end() ? std::optional<std::string>(cached->second)
                                                                 : std::nullopt,
                            static_cast<float>(row.score));
    }
    callback(query->id, scores);
}

void Leaderboards::ShowAllLeaderboardsUI() {
    Services::IGameService* service = AvailableGameService();
    if (service == nullptr) {
        return;
    }
    try {
        service->ShowAllLeaderboardsUI();
    } catch (...) {
        // The screen's trouble is the service's own.
    }
}

void Leaderboards::ShowLeaderboardsUI_AroundPlayer(const Players::PlatformAccountId& /*platformAccountId*/,
                                                   const std::string& leaderboardId) {
    ShowLeaderboardUI(leaderboardId);
}

void Leaderboards::ShowLeaderboardsUI_PlayersFriends(const Players::PlatformAccountId& /*platformAccountId*/,
                                                     const std::string& leaderboardId) {
    ShowLeaderboardUI(leaderboardId);
}

void Leaderboards::ShowLeaderboardsUI_BestScores(const std::string& leaderboardId) { ShowLeaderboardUI(leaderboardId); }

void Leaderboards::ShowLeaderboardUI(const std::string& leaderboardId) {
    Services::IGameService* service = AvailableGameService();
    if (service == nullptr) {
        return;
    }
    try {
        service->ShowLeaderboardUI(leaderboardId);
    } catch (...) {
        // The screen's trouble is the service's own.
    }
}

} // namespace Korvo
