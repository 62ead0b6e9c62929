#include "services/gameservice/LocalGameService.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Services {
namespace {

struct SqliteFailure : std::runtime_error {
    SqliteFailure(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

[[noreturn]] void Fail(sqlite3* database, int code) {
    throw SqliteFailure(code, database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
}

void Execute(sqlite3* database, const char* sql) {
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(database, code);
    }
}

// A prepared statement with bound parameters; Step throws on failure.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        const int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) {
            Fail(database, code);
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        return Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    Statement& Bind(int index, std::int64_t value) { return Check(sqlite3_bind_int64(statement, index, value)); }
    Statement& Bind(int index, double value) { return Check(sqlite3_bind_double(statement, index, value)); }

    // True when a row is ready, false when the statement has finished.
    bool Step() {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            return true;
        }
        if (code != SQLITE_DONE) {
            Fail(database, code);
        }
        return false;
    }

    std::int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }
    double Double(int column) const { return sqlite3_column_double(statement, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (!text) {
            return {};
        }
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    // Makes the statement ready to run again with new bindings.
    void Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    Statement& Check(int code) {
        if (code != SQLITE_OK) {
            Fail(database, code);
        }
        return *this;
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string OsUserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name) {
        return entry->pw_name;
    }
    if (const char* user = std::getenv("USER"); user && *user) {
        return user;
    }
    return "player";
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the file and its "-wal" and "-shm" files to "<file>.damaged-<UTC time>[-n]" plus the same
// suffixes. Throws std::filesystem::filesystem_error when a rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".damaged-" + UtcStamp();
    std::string target = stem;
    for (int attempt = 2; std::filesystem::exists(target); ++attempt) {
        target = stem + "-" + std::to_string(attempt);
    }
    std::filesystem::rename(file, target);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion)) {
            std::filesystem::rename(companion, target + suffix);
        }
    }
    return target;
}

void Prepare(sqlite3* database) {
    // A damaged file must not have a log checkpointed into it when it is closed.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(database, "PRAGMA journal_mode=WAL");
    Execute(database, "PRAGMA synchronous=FULL");
    Statement check(database, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") {
        throw SqliteFailure(SQLITE_CORRUPT, "integrity check failed");
    }
    Execute(database,
            "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, user TEXT NOT NULL,"
            " score INTEGER NOT NULL, sequence INTEGER NOT NULL, PRIMARY KEY (leaderboard, user));"
            "CREATE TABLE IF NOT EXISTS progress (user TEXT NOT NULL, achievement TEXT NOT NULL,"
            " percent REAL NOT NULL, reported INTEGER NOT NULL, PRIMARY KEY (user, achievement));");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

sqlite3* OpenConnection(const std::string& name) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close(database);
        throw SqliteFailure(code, sqlite3_errstr(code));
    }
    try {
        Prepare(database);
    } catch (...) {
        sqlite3_close(database);
        throw;
    }
    return database;
}

void LogFailure(std::string_view action, const std::exception& error) {
    Engine::Log::Error("Game service: cannot " + std::string(action) + ": " + error.what());
}

// The users of the scope ranked by best score: columns rank, user, score.
constexpr const char* RankedScores =
    "WITH ranked AS (SELECT ROW_NUMBER() OVER (ORDER BY score DESC, sequence ASC) AS rank, user, score"
    " FROM scores WHERE leaderboard = ?1 AND (?2 = 0 OR user IN (SELECT id FROM users))) ";

} // namespace

LocalGameService::LocalGameService(const std::filesystem::path& directory, std::string userName)
    : osUserName(userName.empty() ? OsUserName() : std::move(userName)) {
    Open(directory / FileName);
}

LocalGameService::~LocalGameService() { sqlite3_close(database); }

void LocalGameService::Open(const std::filesystem::path& file) {
    try {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        try {
            database = OpenConnection(file.string());
        } catch (const SqliteFailure& failure) {
            if (!IsDamage(failure.code)) {
                throw;
            }
            const std::filesystem::path moved = MoveAside(file);
            Engine::Log::Error("Game service: " + file.string() + " was damaged (" + failure.what() + "), moved to " +
                               moved.string() + "; starting an empty one");
            database = OpenConnection(file.string());
        }
        persistent = true;
    } catch (const std::exception& error) {
        Engine::Log::Error("Game service: cannot keep " + file.string() + " (" + error.what() +
                           "); nothing is kept after this run");
        database = OpenConnection(":memory:");
    }
}

void LocalGameService::Queue(std::function<void()> delivery) { pending.push_back(std::move(delivery)); }

void LocalGameService::Pump() {
    std::vector<std::function<void()>> ready;
    ready.swap(pending);
    for (auto& delivery : ready) {
        delivery();
    }
}

void LocalGameService::Authenticate(AuthenticateCallback callback) {
    bool success = true;
    try {
        Statement(database, "INSERT INTO users (id, name) VALUES (?1, ?1) ON CONFLICT (id) DO NOTHING")
            .Bind(1, osUserName)
            .Step();
        authenticated = true;
        localUser = LocalUser{osUserName, osUserName};
    } catch (const std::exception& error) {
        LogFailure("authenticate", error);
        success = false;
    }
    Queue([callback = std::move(callback), success, user = localUser] {
        if (callback) {
            callback(success, user);
        }
    });
}

void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback callback) {
    bool success = false;
    if (authenticated) {
        try {
            Statement(database,
                      "INSERT INTO scores (leaderboard, user, score, sequence)"
                      " VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(sequence), 0) + 1 FROM scores))"
                      " ON CONFLICT (leaderboard, user) DO UPDATE SET score = excluded.score,"
                      " sequence = excluded.sequence WHERE excluded.score > scores.score")
                .Bind(1, leaderboardId)
                .Bind(2, localUser.userId)
                .Bind(3, score)
                .Step();
            success = true;
        } catch (const std::exception& error) {
            LogFailure("report a score", error);
        }
    }
    Queue([callback = std::move(callback), success] {
        if (callback) {
            callback(success);
        }
    });
}

void LocalGameService::LoadScores(const std::string& leaderboardId, LeaderboardUserScope userScope,
                                  LeaderboardTimeScope timeScope, std::int64_t rangeStart, std::int64_t rangeCount,
                                  ScoresCallback callback) {
    static_cast<void>(timeScope); // Every score is kept for all time, the only scope there is.
    LeaderboardScores result;
    result.leaderboardId = leaderboardId;
    if (authenticated) {
        try {
            const std::int64_t first = rangeStart < 1 ? 1 : rangeStart;
            const std::int64_t count = rangeCount < 0 ? 0 : rangeCount;
            const std::int64_t last = count > std::numeric_limits<std::int64_t>::max() - first
                                          ? std::numeric_limits<std::int64_t>::max()
                                          : first + count - 1;
            const std::int64_t friendsOnly = userScope == LeaderboardUserScope::FriendsOnly ? 1 : 0;
            std::string rowsSql = std::string(RankedScores) + "SELECT rank, user, score FROM ranked"
                                                              " WHERE rank BETWEEN ?3 AND ?4 ORDER BY rank";
            Statement rows(database, rowsSql.c_str());
            rows.Bind(1, leaderboardId).Bind(2, friendsOnly).Bind(3, first).Bind(4, last);
            while (count > 0 && rows.Step()) {
                result.rows.push_back(LeaderboardRow{rows.Int(0), rows.Text(1), rows.Int(2)});
            }
            std::string ownSql = std::string(RankedScores) + "SELECT rank, user, score FROM ranked WHERE user = ?3";
            Statement own(database, ownSql.c_str());
            own.Bind(1, leaderboardId).Bind(2, friendsOnly).Bind(3, localUser.userId);
            if (own.Step()) {
                result.localUserRow = LeaderboardRow{own.Int(0), own.Text(1), own.Int(2)};
            }
            result.success = true;
        } catch (const std::exception& error) {
            LogFailure("load scores", error);
            result.rows.clear();
            result.localUserRow.reset();
        }
    }
    Queue([callback = std::move(callback), result = std::move(result)] {
        if (callback) {
            callback(result);
        }
    });
}

void LocalGameService::LoadUserProfiles(const std::vector<std::string>& userIds, ProfilesCallback callback) {
    std::vector<UserProfile> profiles;
    try {
        Statement lookup(database, "SELECT name FROM users WHERE id = ?1");
        for (const std::string& userId : userIds) {
            lookup.Bind(1, userId);
            if (lookup.Step()) {
                profiles.push_back(UserProfile{userId, lookup.Text(0)});
            }
            lookup.Reset();
        }
    } catch (const std::exception& error) {
        LogFailure("load user profiles", error);
        profiles.clear();
    }
    Queue([callback = std::move(callback), profiles = std::move(profiles)] {
        if (callback) {
            callback(profiles);
        }
    });
}

void LocalGameService::RegisterAchievements(const std::vector<AchievementDescription>& achievements) {
    for (const AchievementDescription& achievement : achievements) {
        bool known = false;
        for (AchievementDescription& declared : declaredAchievements) {
            if (declared.id == achievement.id) {
                declared.points = achievement.points;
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
    bool success = false;
    if (authenticated && declared && percent >= 0.0 && percent <= 100.0) {
        try {
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            Statement(database,
                      "INSERT INTO progress (user, achievement, percent, reported) VALUES (?1, ?2, ?3, ?4)"
                      " ON CONFLICT (user, achievement) DO UPDATE SET"
                      " percent = MAX(percent, excluded.percent), reported = excluded.reported")
                .Bind(1, localUser.userId)
                .Bind(2, achievementId)
                .Bind(3, percent)
                .Bind(4, static_cast<std::int64_t>(now))
                .Step();
            success = true;
        } catch (const std::exception& error) {
            LogFailure("report achievement progress", error);
        }
    }
    Queue([callback = std::move(callback), success] {
        if (callback) {
            callback(success);
        }
    });
}

void LocalGameService::LoadAchievements(AchievementsCallback callback) {
    std::vector<AchievementProgress> achievements;
    bool success = false;
    if (authenticated) {
        try {
            Statement lookup(database, "SELECT percent, reported FROM progress WHERE user = ?1 AND achievement = ?2");
            for (const AchievementDescription& declared : declaredAchievements) {
                AchievementProgress progress{declared.id, 0.0, false, std::nullopt};
                lookup.Bind(1, localUser.userId).Bind(2, declared.id);
                if (lookup.Step()) {
                    progress.percent = lookup.Double(0);
                    progress.completed = progress.percent >= 100.0;
                    progress.lastReportTime =
                        std::chrono::system_clock::time_point(std::chrono::milliseconds(lookup.Int(1)));
                }
                lookup.Reset();
                achievements.push_back(std::move(progress));
            }
            success = true;
        } catch (const std::exception& error) {
            LogFailure("load achievements", error);
            achievements.clear();
        }
    }
    Queue([callback = std::move(callback), success, achievements = std::move(achievements)] {
        if (callback) {
            callback(success, achievements);
        }
    });
}

void LocalGameService::ShowLeaderboardUI(const std::string& leaderboardId) {
    ++leaderboardUIRequests;
    lastLeaderboardUIRequest = leaderboardId;
}

} // namespace Services
