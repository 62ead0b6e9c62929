#pragma once
// LocalGameService: the game service kept on this device, in its own SQLite file (FileName) in the
// data directory. The device's users are the service's users: the local user is the OS account, and
// every other user who has played on this installation counts as the local user's friend.
//
// Delivery: requests are carried out when made, but their callbacks are queued and called from
// Pump(), which the platform's tick calls once per frame; a callback never runs inside the request.
//
// Storage: the file is opened, and every request carried out, on a thread of the service's own
// (DatabaseWorker), in request order; an answer waits at Pump for its request to be carried out. Every
// write is its own transaction, synced before its answer is delivered (write-ahead log,
// synchronous=FULL). A file that is not a database or fails the integrity check at opening is renamed
// "<file>.damaged-<UTC time>-<notadb|corrupt>" ("-2", "-3", ... added when that is taken; its "-wal"
// and "-shm" files follow) and an empty one started; when no file can be kept, the service lives in
// memory for the run. Each is one error line in the engine log (see ServiceDatabase).
// A failed statement later makes its request fail (false, or an unsuccessful result).
//
// Screens: the Show*UI requests open the service's own screens (GameServiceOverlay) over the game, in
// the language of the ScreenText given, once one is given and an engine runs, a Pump or a few after
// the request (their contents are read as other requests are); they are counted either way.
//
// Threads: main thread only (the worker touches the file alone).

#include "services/delivery/PendingAnswers.h"
#include "services/gameservice/GameServiceOverlay.h"
#include "services/gameservice/IGameService.h"
#include "services/gameservice/ScreenText.h"
#include "services/storage/DatabaseWorker.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string_view>
#include <vector>

namespace Services {

class LocalGameService final : public IGameService {
public:
    static constexpr std::string_view FileName = "gameservice.sqlite";

    // Opens (on the worker) the service's file in `directory` (the game's: Engine::PersistentStore::DefaultDataDirectory()),
    // creating both when missing. `userName` names the local user; empty means the OS account's name (its
    // passwd entry, else $USER, else "player"). Tests give other names to add the installation's other users.
    explicit LocalGameService(const std::filesystem::path& directory, std::string userName = {});
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    // Calls the callbacks queued so far, in request order, each once its request has been carried out;
    // those queued by them wait for the next Pump.
    void Pump();

    // False when the service fell back to memory: nothing outlives the process.
    // Waits for the opening and the requests made before.
    bool IsPersistent() { return worker.IsPersistent(); }

    void Authenticate(AuthenticateCallback callback) override;
    bool IsAuthenticated() const override { return authenticated; }
    const LocalUser& GetLocalUser() const override { return localUser; }

    // Fails when not authenticated.
    void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultCallback callback) override;
    // Ranks order the users' best scores, highest first; of equal scores the one reported first ranks
    // higher. A rangeStart of 0 or below is read as 1, with rangeCount kept (rows 1 to rangeCount); a
    // rangeCount of 0 or below yields no rows but still the local user's row. FriendsOnly ranks among
    // the local user and the other users of this installation. Unsuccessful when not authenticated.
    void LoadScores(const std::string& leaderboardId, LeaderboardUserScope userScope, LeaderboardTimeScope timeScope,
                    std::int64_t rangeStart, std::int64_t rangeCount, ScoresCallback callback) override;
    void LoadUserProfiles(const std::vector<std::string>& userIds, ProfilesCallback callback) override;

    // Declarations last for the life of this object; the progress reported is kept in the file.
    void RegisterAchievements(const std::vector<AchievementDescription>& achievements) override;
    // Fails when not authenticated, for an undeclared achievement, or for a percent outside 0 to 100.
    void ReportProgress(const std::string& achievementId, double percent, ResultCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;

    void RegisterLeaderboards(const std::vector<LeaderboardDescription>& leaderboards) override;

    // The texts of the screens; until they are given the screens do not open.
    void SetScreenText(ScreenText text);
    void ShowAchievementsUI() override;
    void ShowAllLeaderboardsUI() override;
    // Opens on the global scope; its tabs switch to the local user's friends and back.
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    const GameServiceOverlay& Overlay() const { return overlay; }

    // The screen requests made so far.
    std::size_t AchievementsUIRequests() const { return achievementsUIRequests; }
    std::size_t AllLeaderboardsUIRequests() const { return allLeaderboardsUIRequests; }
    std::size_t LeaderboardUIRequests() const { return leaderboardUIRequests; }
    const std::optional<std::string>& LastLeaderboardUIRequest() const { return lastLeaderboardUIRequest; }

private:
    bool CanShowScreens() const;
    GameServiceOverlay::Page NewPage(const std::string& titleKey) const;
    // Reads the leaderboard's rows and shows them, unless another screen was asked for meanwhile.
    void ShowLeaderboardPage(const std::string& leaderboardId, LeaderboardUserScope scope);

    // Queues the answer of a request that reports success or failure; an empty `result` is a failure.
    void QueueResult(ResultCallback callback, std::shared_future<bool> result);

    DatabaseWorker worker;
    bool authenticated = false;
    LocalUser localUser;
    std::string osUserName;
    std::vector<AchievementDescription> declaredAchievements;
    std::vector<LeaderboardDescription> declaredLeaderboards;
    ScreenText screenText;
    // Counts the screens asked for: a screen whose contents arrive after a later request is dropped.
    std::size_t screenRequest = 0;
    PendingAnswers answers;
    std::size_t achievementsUIRequests = 0;
    std::size_t allLeaderboardsUIRequests = 0;
    std::size_t leaderboardUIRequests = 0;
    std::optional<std::string> lastLeaderboardUIRequest;
    GameServiceOverlay overlay;
};

} // namespace Services
