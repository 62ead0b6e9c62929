// LocalGameService's own screens: the pages of its achievements, of its leaderboards and of one
// leaderboard, read through the service's own requests and shown on its overlay when the answers
// arrive at Pump.

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "services/gameservice/LocalGameService.h"

namespace Services {

namespace {

// A leaderboard's top rows, and the rows either side of the local user's.
constexpr std::int64_t TopRows = 5;
// The range around the user is read only for ranks past TopRows, so it starts at 6 - 2 = 4 at the
// lowest and needs no clamping.
constexpr std::int64_t RowsEitherSide = 2;

// The row comes without onPress, so it is only read; ShowAllLeaderboardsUI adds a press to its
// rows afterwards.
GameServiceOverlay::Row MakeRow(std::string rank, std::string name, std::string detail, std::string value, bool highlighted) {
    GameServiceOverlay::Row row;
    row.rank = std::move(rank);
    row.name = std::move(name);
    row.detail = std::move(detail);
    row.value = std::move(value);
    row.highlighted = highlighted;
    return row;
}

// Replaces the first occurrence only, and returns a text without the token unchanged: "Rank %i"
// with 12 becomes "Rank 12".
std::string ReplaceToken(const std::string& text, const std::string& token, const std::string& value) {
    const std::size_t at = text.find(token);
    return at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + token.size());
}

} // namespace

void LocalGameService::SetScreenText(ScreenText text) { screenText = std::move(text); }

// These two texts functions are called without a further check when a page is made, so both must
// be set. The others have fallbacks in NewPage.
bool LocalGameService::CanShowScreens() const {
    return screenText.translate && screenText.formatNumber && Engine::Runtime::TryCurrent() != nullptr;
}

// Call only once CanShowScreens has returned true, as translate is used here unchecked. Rows,
// summary and tabs are left for the caller to fill.
GameServiceOverlay::Page LocalGameService::NewPage(const std::string& titleKey) const {
    GameServiceOverlay::Page page;
    page.title = screenText.translate(titleKey);
    page.backLabel = screenText.translate("GameService_Back");
    page.emptyText = screenText.translate("GameService_NoScores");
    page.languageTag = screenText.languageTag ? screenText.languageTag() : std::string("en");
    page.rightToLeft = screenText.rightToLeft && screenText.rightToLeft();
    page.textScale = screenText.textScale ? screenText.textScale() : 1.0f;
    return page;
}

void LocalGameService::ShowAchievementsUI() {
    ++achievementsUIRequests;
    if (!CanShowScreens()) {
        return;
    }
    const std::size_t request = ++screenRequest;
    LoadAchievements([this, request](bool /*success*/, const std::vector<AchievementProgress>& progress) {
        // A later screen request has raised the number, so this answer is out of date: if
        // achievements were request 1 and a leaderboard is request 2, the achievements never cover
        // the leaderboard.
        if (request != screenRequest) {
            return;
        }
        // Without an answer (not signed in) every achievement shows as not begun.
        GameServiceOverlay::Page page = NewPage("GameService_Achievements");
        int unlocked = 0;
        for (std::size_t i = 0; i < declaredAchievements.size(); ++i) {
            // Progress follows the declarations as they were at the request, so entries normally
            // match by index. The bound and id checks cover achievements declared since then and
            // the empty list of a failed load, which show as 0 percent.
            const AchievementProgress* own = i < progress.size() && progress[i].id == declaredAchievements[i].id ? &progress[i] : nullptr;
            const bool completed = own != nullptr && own->completed;
            unlocked += completed ? 1 : 0;
            const double percent = own != nullptr ? own->percent : 0.0;
            // The percent is rounded down, so 99.7 reads 99% and an achievement still locked never
            // shows 100%.
            page.rows.push_back(MakeRow({}, screenText.translate(declaredAchievements[i].nameKey),
                                        screenText.translate(declaredAchievements[i].descriptionKey),
                                        completed ? screenText.translate("GameService_Unlocked")
                                                  : screenText.formatNumber(static_cast<std::int64_t>(std::floor(percent))) + "%",
                                        completed));
        }
        page.summary =
            screenText.formatNumber(unlocked) + " / " + screenText.formatNumber(static_cast<std::int64_t>(declaredAchievements.size()));
        overlay.Show(std::move(page));
    });
}

void LocalGameService::ShowAllLeaderboardsUI() {
    ++allLeaderboardsUIRequests;
    if (!CanShowScreens()) {
        return;
    }
    // The number is taken once for the whole screen; the score requests below share it and are
    // dropped together.
    const std::size_t request = ++screenRequest;
    // One row per declared leaderboard, filled in as the local user's rows arrive.
    struct Gathering {
        GameServiceOverlay::Page page;
        std::size_t waiting = 0;
    };
    // Shared by the callbacks below, which fill in the same page and live on after this method
    // returns.
    auto gathering = std::make_shared<Gathering>();
    gathering->page = NewPage("GameService_Leaderboards");
    gathering->waiting = declaredLeaderboards.size();
    for (const LeaderboardDescription& leaderboard : declaredLeaderboards) {
        GameServiceOverlay::Row row = MakeRow({}, screenText.translate(leaderboard.nameKey), {}, {}, false);
        row.onPress = [this, id = leaderboard.id] { ShowLeaderboardPage(id, LeaderboardUserScope::Global); };
        gathering->page.rows.push_back(std::move(row));
    }
    // With nothing declared no answer would come to count waiting down to 0, so the empty page is
    // shown straight away.
    if (declaredLeaderboards.empty()) {
        overlay.Show(std::move(gathering->page));
        return;
    }
    for (std::size_t i = 0; i < declaredLeaderboards.size(); ++i) {
        // A count of 0 asks for no ranked rows, only the local user's own.
        LoadScores(declaredLeaderboards[i].id, LeaderboardUserScope::Global, LeaderboardTimeScope::AllTime, 1, 0,
                   [this, request, gathering, i](const LeaderboardScores& scores) {
                       // A leaderboard without a score of the user, or one that could not be read,
                       // keeps its name with an empty rank and value.
                       if (scores.localUserRow) {
                           gathering->page.rows[i].rank = screenText.formatNumber(scores.localUserRow->rank);
                           gathering->page.rows[i].value = screenText.formatNumber(scores.localUserRow->score);
                       }
                       // The decrement comes first so that every answer is counted. It reaches 0
                       // once, at the last answer, so the page is moved out only after all rows
                       // have been filled.
                       if (--gathering->waiting == 0 && request == screenRequest) {
                           overlay.Show(std::move(gathering->page));
                       }
                   });
    }
}

void LocalGameService::ShowLeaderboardUI(const std::string& leaderboardId) {
    ++leaderboardUIRequests;
    lastLeaderboardUIRequest = leaderboardId;
    if (CanShowScreens()) {
        ShowLeaderboardPage(leaderboardId, LeaderboardUserScope::Global);
    }
}

// Also the way in for a pressed row of the leaderboards list and for a change of tab. The requests
// are chained, each made in the callback of the one before: top rows, then the rows around the
// user if needed, then the names. The page therefore opens on the second Pump, or the third when
// the user ranks below the top rows.
void LocalGameService::ShowLeaderboardPage(const std::string& leaderboardId, LeaderboardUserScope scope) {
    const std::size_t request = ++screenRequest;
    // An undeclared leaderboard has its id passed for translation as the title.
    std::string nameKey = leaderboardId;
    for (const LeaderboardDescription& leaderboard : declaredLeaderboards) {
        if (leaderboard.id == leaderboardId) {
            nameKey = leaderboard.nameKey;
        }
    }
    auto page = std::make_shared<GameServiceOverlay::Page>(NewPage(nameKey));
    page->tabs = {screenText.translate("GameService_Global"), screenText.translate("GameService_Friends")};
    page->activeTab = scope == LeaderboardUserScope::Global ? 0 : 1;
    // Choosing a tab reads everything anew under a new request number; the page shown stays until
    // the new one is ready.
    page->onTab = [this, leaderboardId](int tab) {
        ShowLeaderboardPage(leaderboardId, tab == 0 ? LeaderboardUserScope::Global : LeaderboardUserScope::FriendsOnly);
    };
    auto rows = std::make_shared<std::vector<LeaderboardRow>>();
    // The rows with the players' names, once they are known.
    auto show = [this, request, page, rows] {
        std::vector<std::string> ids;
        for (const LeaderboardRow& row : *rows) {
            ids.push_back(row.userId);
        }
        LoadUserProfiles(ids, [this, request, page, rows](const std::vector<UserProfile>& profiles) {
            // Checked again because another screen may have been asked for between Pumps. The
            // callback that reads the rows around the user makes no check and relies on this one.
            if (request != screenRequest) {
                return;
            }
            std::int64_t lastRank = 0;
            for (const LeaderboardRow& row : *rows) {
                // A jump in rank gets an ellipsis row. For a user ranked 9 the rows are 1 to 5 and
                // 7 to 11, and 7 > 5 + 1 marks the gap; for rank 8 they run on from 5 to 6 and
                // there is none. Starting at 0 keeps a first row of rank 1 from being marked.
                if (row.rank > lastRank + 1) {
                    page->rows.push_back(MakeRow({}, "…", {}, {}, false));
                }
                lastRank = row.rank;
                // The id stands in when no profile was found or its name is empty.
                std::string name = row.userId;
                for (const UserProfile& profile : profiles) {
                    if (profile.userId == row.userId && !profile.userName.empty()) {
                        name = profile.userName;
                    }
                }
                page->rows.push_back(MakeRow(screenText.formatNumber(row.rank), std::move(name), {}, screenText.formatNumber(row.score),
                                             row.userId == localUser.userId));
            }
            overlay.Show(std::move(*page));
        });
    };
    LoadScores(leaderboardId, scope, LeaderboardTimeScope::AllTime, 1, TopRows,
               [this, request, leaderboardId, scope, page, rows, show](const LeaderboardScores& top) {
                   if (request != screenRequest) {
                       return;
                   }
                   *rows = top.rows;
                   // The top rows are enough when the user is among them or has no score. A failed
                   // read also ends here, with no rows and no summary, so the overlay has its
                   // empty text to show.
                   if (!top.localUserRow || top.localUserRow->rank <= TopRows) {
                       if (top.localUserRow) {
                           page->summary = ReplaceToken(screenText.translate("GameService_YourRank"), "%i",
                                                        screenText.formatNumber(top.localUserRow->rank));
                       }
                       show();
                       return;
                   }
                   page->summary =
                       ReplaceToken(screenText.translate("GameService_YourRank"), "%i", screenText.formatNumber(top.localUserRow->rank));
                   // Rank 6 asks for 5 rows from 4, that is 4 to 8.
                   LoadScores(leaderboardId, scope, LeaderboardTimeScope::AllTime, top.localUserRow->rank - RowsEitherSide,
                              2 * RowsEitherSide + 1, [rows, show](const LeaderboardScores& around) {
                                  for (const LeaderboardRow& row : around.rows) {
                                      // Ranks 4 and 5 are already in the list from the first read,
                                      // so only 6 to 8 are added in that case.
                                      if (row.rank > TopRows) {
                                          rows->push_back(row);
                                      }
                                  }
                                  show();
                              });
               });
}

} // namespace Services
