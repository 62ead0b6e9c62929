/*
 * Carries out sign-in, score, profile and achievement requests against an SQLite file and hands
 * back their answers later. A request copies what it needs into a lambda for the worker thread,
 * gets a shared future, and queues a closure that reads the future when Pump runs on the main
 * thread. The members authenticated, localUser and the declared lists are touched on the main
 * thread alone, so worker lambdas carry copies of them. Authenticate must have been answered
 * before scores or achievements can be read or written; progress also needs its achievement
 * declared first. Exceptions from statements are logged on the worker and become failed or empty
 * answers.
 */
#include "services/gameservice/LocalGameService.h"

#include "engine/core/Log.h"
#include "engine/storage/SqliteStatement.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <limits>
#include <string>
#include <utility>

namespace Services {
namespace {

// One row per user and leaderboard, and one per user and achievement: the primary keys are what
// the ON CONFLICT clauses of the reports rely on. The sequence column records the order in which
// best scores were set and breaks ties in the ranking.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, user TEXT NOT NULL,"
    " score INTEGER NOT NULL, sequence INTEGER NOT NULL, PRIMARY KEY (leaderboard, user));"
    "CREATE TABLE IF NOT EXISTS progress (user TEXT NOT NULL, achievement TEXT NOT NULL,"
    " percent REAL NOT NULL, reported INTEGER NOT NULL, PRIMARY KEY (user, achievement));";

// An empty name falls through to the next source, so the result is never empty; it matters because
// the name also serves as the user's id in every table. The returned string is a copy, since
// getpwuid's entry lives in static storage that a later call may overwrite.
std::string OsUserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name) {
        return entry->pw_name;
    }
    if (const char* user = std::getenv("USER"); user && *user) {
        return user;
    }
    return "player";
}

// Called from the requests' catch blocks on the worker's thread; the caller then returns its own
// failure value, so a statement's exception does not come out of the future when Pump reads it.
void LogFailure(std::string_view action, const std::exception& error) {
    Engine::Log::Error("Game service: cannot " + std::string(action) + ": " + error.what());
}

// The users of the scope ranked by best score: columns rank, user, score.
constexpr const char* RankedScores =
    "WITH ranked AS (SELECT ROW_NUMBER() OVER (ORDER BY score DESC, sequence ASC) AS rank, user, score"
    " FROM scores WHERE leaderboard = ?1 AND (?2 = 0 OR user IN (SELECT id FROM users))) ";

} // namespace

LocalGameService::LocalGameService(const std::filesystem::path& directory, std::string userName)
    : worker(directory, std::string(FileName), Schema, "Game service"),
      osUserName(userName.empty() ? OsUserName() : std::move(userName)) {}

void LocalGameService::Pump() { answers.Deliver(); }

// Signing in a second time leaves the stored user as it is, because the insert does nothing on a
// known id. On failure the earlier sign-in state stays and the callback gets localUser unchanged.
void LocalGameService::Authenticate(AuthenticateCallback callback) {
    std::shared_future<bool> stored = worker.Submit([userName = osUserName](ServiceDatabase& database) {
        try {
            Engine::SqliteStatement insert(database.Connection(),
                                           "INSERT INTO users (id, name) VALUES (?1, ?1) ON CONFLICT (id) DO NOTHING");
            insert.BindText(1, userName);
            insert.Step();
            return true;
        } catch (const std::exception& error) {
            LogFailure("authenticate", error);
            return false;
        }
    });
    // The user counts as signed in from the answer on, as with a service that answers over the network.
    answers.Queue([this, callback = std::move(callback), stored] {
        // Waits here if the worker has not finished the insert. The flag is set in this answer,
        // not in the request, so a ReportScore made after Authenticate but before the next Pump
        // still fails.
        const bool success = stored.get();
        if (success) {
            authenticated = true;
            localUser = LocalUser{osUserName, osUserName};
        }
        if (callback) {
            callback(success, localUser);
        }
    });
}

// A new best score takes the next sequence number; a lower or equal one changes nothing but still
// reports success. With A at 500 (sequence 1) and B at 500 (sequence 2), A ranks first, and B
// reporting 500 again keeps sequence 2. Were equal scores to update the row, a user would lose
// their place by repeating their own best.
void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback callback) {
    std::shared_future<bool> reported;
    if (authenticated) {
        reported = worker.Submit([leaderboardId, userId = localUser.userId, score](ServiceDatabase& database) {
            try {
                Engine::SqliteStatement report(
                    database.Connection(),
                    "INSERT INTO scores (leaderboard, user, score, sequence)"
                    " VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(sequence), 0) + 1 FROM scores))"
                    " ON CONFLICT (leaderboard, user) DO UPDATE SET score = excluded.score,"
                    " sequence = excluded.sequence WHERE excluded.score > scores.score");
                report.BindText(1, leaderboardId);
                report.BindText(2, userId);
                report.BindInt64(3, score);
                report.Step();
                return true;
            } catch (const std::exception& error) {
                LogFailure("report a score", error);
                return false;
            }
        });
    }
    // Without sign-in the future is still empty here, which QueueResult answers as a failure.
    QueueResult(std::move(callback), std::move(reported));
}

void LocalGameService::LoadScores(const std::string& leaderboardId, LeaderboardUserScope userScope,
                                  LeaderboardTimeScope timeScope, std::int64_t rangeStart, std::int64_t rangeCount,
                                  ScoresCallback callback) {
    static_cast<void>(timeScope); // Every score is kept for all time, the only scope there is.
    // Taken now, on the main thread, so that the request is judged by the sign-in state at the
    // time of the call and the worker reads no member.
    const bool signedIn = authenticated;
    std::shared_future<LeaderboardScores> loaded = worker.Submit([leaderboardId, userScope, rangeStart, rangeCount,
                                                                  signedIn, userId = localUser.userId](
                                                                     ServiceDatabase& database) {
        LeaderboardScores result;
        result.leaderboardId = leaderboardId;
        if (!signedIn) {
            return result;
        }
        try {
            const std::int64_t first = rangeStart < 1 ? 1 : rangeStart;
            const std::int64_t count = rangeCount < 0 ? 0 : rangeCount;
            // The last rank is inclusive: first 4 and count 5 give 8. The comparison is made by
            // subtraction because first + count could overflow; a count too large for the range
            // ends at the largest integer instead.
            const std::int64_t last = count > std::numeric_limits<std::int64_t>::max() - first
                                          ? std::numeric_limits<std::int64_t>::max()
                                          : first + count - 1;
            const std::int64_t friendsOnly = userScope == LeaderboardUserScope::FriendsOnly ? 1 : 0;
            // Both queries start with the same ranking, whose ?1 and ?2 are the leaderboard and
            // the scope, so their own parameters begin at ?3. Users are filtered by scope before
            // they are numbered, so a user's rank among friends can be better than the global one.
            // ROW_NUMBER gives tied users different ranks.
            std::string rowsSql = std::string(RankedScores) + "SELECT rank, user, score FROM ranked"
                                                              " WHERE rank BETWEEN ?3 AND ?4 ORDER BY rank";
            Engine::SqliteStatement rows(database.Connection(), rowsSql);
            rows.BindText(1, leaderboardId);
            rows.BindInt64(2, friendsOnly);
            rows.BindInt64(3, first);
            rows.BindInt64(4, last);
            // With a count of 0 the query is not stepped at all, which lets a caller ask for the
            // local user's row alone.
            while (count > 0 && rows.Step()) {
                result.rows.push_back(LeaderboardRow{rows.ColumnInt64(0), rows.ColumnText(1), rows.ColumnInt64(2)});
            }
            std::string ownSql = std::string(RankedScores) + "SELECT rank, user, score FROM ranked WHERE user = ?3";
            Engine::SqliteStatement own(database.Connection(), ownSql);
            own.BindText(1, leaderboardId);
            own.BindInt64(2, friendsOnly);
            own.BindText(3, userId);
            // No row means the user has no score here; that is still a success, as is a
            // leaderboard nobody has posted to.
            if (own.Step()) {
                result.localUserRow = LeaderboardRow{own.ColumnInt64(0), own.ColumnText(1), own.ColumnInt64(2)};
            }
            result.success = true;
        } catch (const std::exception& error) {
            LogFailure("load scores", error);
            // Rows read before the failure are dropped, so an unsuccessful result never carries
            // part of a ranking. The success flag is set last and is still false here.
            result.rows.clear();
            result.localUserRow.reset();
        }
        return result;
    });
    answers.Queue([callback = std::move(callback), loaded] {
        // The reference points into the future's shared state, which the captured copy of the
        // future keeps alive during the callback.
        const LeaderboardScores& result = loaded.get();
        if (callback) {
            callback(result);
        }
    });
}

// Needs no sign-in. A failure gives the same empty list as a query in which no user is known, and
// an id asked for twice is answered twice.
void LocalGameService::LoadUserProfiles(const std::vector<std::string>& userIds, ProfilesCallback callback) {
    std::shared_future<std::vector<UserProfile>> loaded = worker.Submit([userIds](ServiceDatabase& database) {
        std::vector<UserProfile> profiles;
        try {
            Engine::SqliteStatement lookup(database.Connection(), "SELECT name FROM users WHERE id = ?1");
            for (const std::string& userId : userIds) {
                Engine::StatementRun run(lookup);
                lookup.BindText(1, userId);
                if (lookup.Step()) {
                    profiles.push_back(UserProfile{userId, lookup.ColumnText(0)});
                }
            }
        } catch (const std::exception& error) {
            LogFailure("load user profiles", error);
            profiles.clear();
        }
        return profiles;
    });
    answers.Queue([callback = std::move(callback), loaded] {
        const std::vector<UserProfile>& profiles = loaded.get();
        if (callback) {
            callback(profiles);
        }
    });
}

// A repeated id is overwritten in place and keeps its position. LoadAchievements answers in this
// order, and the achievements screen pairs progress with declarations by index.
void LocalGameService::RegisterAchievements(const std::vector<AchievementDescription>& achievements) {
    for (const AchievementDescription& achievement : achievements) {
        bool known = false;
        for (AchievementDescription& declared : declaredAchievements) {
            if (declared.id == achievement.id) {
                declared = achievement;
                known = true;
            }
        }
        if (!known) {
            declaredAchievements.push_back(achievement);
        }
    }
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent, ResultCallback callback) {
    bool declared = false;
    for (const AchievementDescription& achievement : declaredAchievements) {
        declared = declared || achievement.id == achievementId;
    }
    std::shared_future<bool> reported;
    // Written as two comparisons that must hold, this also turns away NaN, for which both are
    // false.
    if (authenticated && declared && percent >= 0.0 && percent <= 100.0) {
        // The time is that of the call, in milliseconds since the epoch, however long the worker
        // takes to reach the request.
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // The stored percent is the higher of old and new, while the report time always moves on:
        // 60 followed by 40 leaves 60 with the time of the second report.
        reported = worker.Submit([userId = localUser.userId, achievementId, percent, now](ServiceDatabase& database) {
            try {
                Engine::SqliteStatement report(
                    database.Connection(),
                    "INSERT INTO progress (user, achievement, percent, reported)"
                    " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (user, achievement) DO UPDATE SET"
                    " percent = MAX(percent, excluded.percent), reported = excluded.reported");
                report.BindText(1, userId);
                report.BindText(2, achievementId);
                report.BindDouble(3, percent);
                report.BindInt64(4, static_cast<std::int64_t>(now));
                report.Step();
                return true;
            } catch (const std::exception& error) {
                LogFailure("report achievement progress", error);
                return false;
            }
        });
    }
    QueueResult(std::move(callback), std::move(reported));
}

void LocalGameService::LoadAchievements(AchievementsCallback callback) {
    using Loaded = std::optional<std::vector<AchievementProgress>>; // none: the load failed
    std::shared_future<Loaded> loaded;
    if (authenticated) {
        // The declarations are copied, so those registered after this call do not show up in its
        // answer.
        loaded = worker.Submit([userId = localUser.userId, declared = declaredAchievements](
                                   ServiceDatabase& database) -> Loaded {
            try {
                std::vector<AchievementProgress> achievements;
                Engine::SqliteStatement lookup(
                    database.Connection(),
                    "SELECT percent, reported FROM progress WHERE user = ?1 AND achievement = ?2");
                for (const AchievementDescription& description : declared) {
                    // An achievement with no stored progress keeps these values: 0 percent, not
                    // completed, no report time. The answer thus has one entry per declared
                    // achievement.
                    AchievementProgress progress{description.id, 0.0, false, std::nullopt};
                    Engine::StatementRun run(lookup);
                    lookup.BindText(1, userId);
                    lookup.BindText(2, description.id);
                    if (lookup.Step()) {
                        progress.percent = lookup.ColumnDouble(0);
                        // Completion is not stored but follows from the percent, which
                        // ReportProgress keeps at 100 or below.
                        progress.completed = progress.percent >= 100.0;
                        progress.lastReportTime =
                            std::chrono::system_clock::time_point(std::chrono::milliseconds(lookup.ColumnInt64(1)));
                    }
                    achievements.push_back(std::move(progress));
                }
                return achievements;
            } catch (const std::exception& error) {
                LogFailure("load achievements", error);
                return std::nullopt;
            }
        });
    }
    answers.Queue([callback = std::move(callback), loaded] {
        // An empty future means the user was not signed in; get may not be called on it, so it is
        // read as a failed load. The callback then receives false and an empty list.
        const Loaded result = loaded.valid() ? loaded.get() : Loaded();
        if (callback) {
            callback(result.has_value(), result.value_or(std::vector<AchievementProgress>{}));
        }
    });
}

void LocalGameService::QueueResult(ResultCallback callback, std::shared_future<bool> result) {
    // No future: the request failed before reaching the file.
    answers.Queue([callback = std::move(callback), result = std::move(result)] {
        // The order of the two tests matters: get on an empty future is undefined. For a valid one
        // it waits until the worker is done.
        const bool success = result.valid() && result.get();
        if (callback) {
            callback(success);
        }
    });
}

void LocalGameService::RegisterLeaderboards(const std::vector<LeaderboardDescription>& leaderboards) {
    for (const LeaderboardDescription& leaderboard : leaderboards) {
        // As with achievements, a known id is replaced where it stands, so the leaderboards screen
        // lists them in the order of first declaration.
        const auto known = std::find_if(declaredLeaderboards.begin(), declaredLeaderboards.end(),
                                        [&](const LeaderboardDescription& declared) { return declared.id == leaderboard.id; });
        if (known != declaredLeaderboards.end()) {
            *known = leaderboard;
        } else {
            declaredLeaderboards.push_back(leaderboard);
        }
    }
}

} // namespace Services
