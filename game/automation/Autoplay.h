#pragma once
// Autoplay: the game playing itself, for tests, soaks and demonstrations (zemlo --autoplay N).
// Before each frame it looks at the current game state and acts as a player would, through the
// headless input driver: it taps the named controls of the shown screens (the title's Start,
// the mode cards, Play, the answers, Pause, the side screens' rows and Back). Where a state's
// screen shows no control it knows within WaitFrames frames, it calls the state's own operation,
// as that screen's button would.
//
// Over a run it plays every mode in turn, practice now and then; answers right, wrong or not at
// all; pauses, resumes, restarts and quits now and then; goes back to the title now and then to
// visit the options (flipping a sound setting or reduced motion, or stepping the text size), the
// profile (paging through the progress of the modes), the information screen or the globe to
// explore (tapping it); now and then reviews a game's missed questions, or from the pre-game
// screen those of the mode kept from earlier games, and practises them. It checks as it goes:
// four distinct answers with the right one among them, lives and score never negative, and after
// each finished game that the saved record still packs and reads back, and that the daily score
// and the mode's statistics equal what the games played add up to; that a review lists the
// game's missed questions (or the mode's kept ones) and its practice asks only those; that an
// arrow of the text size or of the progress pages moves it one step, that a progress page's
// chart ends with the scores of the mode's games this run; that the text size and reduced motion
// in use are what the store holds, every scaled label is sized for the text size, screens show
// and hide at the speed the motion setting asks and the backdrop's map holds still while motion
// is reduced. The first violation stops it (Violation()).
//
// Deterministic for a seed: the choices come from its own generator.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/InputDevice.h"

#include "engine/serialization/DateTime.h"

#include "game/quiz/QuestionKey.h"

class AccessibilitySystem;
class ZemloSaveGame;

namespace GameStates {
class ReviewState;
}

namespace Korvo {
class GameState;
class GameStateSystem;
} // namespace Korvo

namespace Korvo::UI {
class Screen;
}

namespace Zemlo::UI {
class ProfileScreen;
}

namespace Korvo::Automation {

class Autoplay {
public:
    // Frames a state's screen has to show the control the player would press (the results
    // reveal their buttons after counting the score up, which takes several seconds).
    static constexpr int WaitFrames = 900;
    // Frames in one state (one phase, in play) after which the game counts as stuck.
    static constexpr int StuckFrames = 60 * 60;

    // Plays `games` finished games (practice sessions and games left early do not count). Needs
    // the running game's input manager and game-state system.
    Autoplay(int games, std::uint32_t seed);

    // Looks at the game and acts; call once before each frame's step.
    void BeforeFrame();

    // Every game played and its stored record read back (at the game selection after it), or a
    // violation found.
    bool IsFinished() const { return (gamesFinished >= games && !storedRecordDue) || violation.has_value(); }
    // "seed S, frame F, game G: what was wrong", once something was.
    const std::optional<std::string>& Violation() const { return violation; }
    int GamesFinished() const { return gamesFinished; }
    int Games() const { return games; }
    // The record stored after the last finished game has been read back.
    bool IsStoredRecordChecked() const { return !storedRecordDue; }
    std::uint32_t Seed() const { return seed; }
    // Presses made by tapping a control, and operations called on a state whose screen showed
    // no control to press.
    int Taps() const { return taps; }
    int StateCalls() const { return stateCalls; }
    // Sessions begun, practice and those left early included.
    int SessionsStarted() const { return sessionsStarted; }
    // Reviews of a game's missed questions opened, and those practised.
    int ReviewsOpened() const { return reviewsOpened; }
    int ReviewsPractised() const { return reviewsPractised; }
    // Settings changed on the options screen (switches, text size steps), and progress pages
    // turned on the profile.
    int SettingsChanged() const { return settingsChanged; }
    int ProgressPagesTurned() const { return progressPagesTurned; }

private:
    // A mode's statistics as the games played since the start add them up.
    struct Expected {
        std::uint32_t gamesPlayed = 0;
        std::uint32_t highScore = 0;
        std::uint32_t lifetimeScore = 0;
    };

    void Act(GameState* state);
    // A choice from 0 to count - 1 made once for this visit to the current state, so that every
    // step of the visit goes for the same control.
    int VisitChoice(int count);
    void PlayQuestion();
    void CheckQuestion();
    void CheckReview();
    // The options screen: a sound or motion switch, or a step of the text size, now and then.
    void ActOnOptions();
    // The profile: a few steps through the progress pages, each checked, then Back.
    void ActOnProfile();
    // Taps the arrow `next` (else the other one) of the scroller row `row`; the index it should
    // then show, or none when neither arrow shows.
    std::optional<int> StepScroller(const std::string& row, const std::string& value, int index, int count);
    // The shown progress page's chart ends with this run's scores of its mode.
    void CheckProgressPage(const Zemlo::UI::ProfileScreen& profile);
    // The text size and reduced motion in use are those the store holds.
    void CheckStoredSettings(const AccessibilitySystem& accessibility);
    // The stored settings, the options screen's switch shows reduced motion as it is, and every
    // scaled label is sized for the text size.
    void CheckOptionsShown(const AccessibilitySystem& accessibility);
    // Each frame: screens show and hide at the speed the motion setting asks, and the backdrop's
    // map holds still while motion is reduced.
    void CheckAccessibility();
    void BeginSession();
    // A practice of the reviewed questions, begun from the review.
    void BeginReviewPractice(const GameStates::ReviewState& review);
    // Adds the points scored since the last frame to the mode's expected statistics.
    void FollowScore();
    void CheckFinishedGame();
    // Compares `record` with the expected statistics and daily score; `which` names it.
    void CheckRecord(const ZemloSaveGame& record, const std::string& which);
    void CheckStoredRecord();
    void Fail(const std::string& what);

    // Taps the control at `path` below a shown screen that takes input; false while none shows.
    bool Tap(std::string_view path);
    // Taps `path` once it shows; calls `fallback` instead when it has not shown for WaitFrames.
    template <class Fallback>
    void TapOr(std::string_view path, Fallback fallback);
    bool Chance(double probability);
    int Between(int low, int high);

    const int games;
    const std::uint32_t seed;
    std::mt19937 random;
    GameStateSystem* states = nullptr;
    Engine::HeadlessInput input;
    Engine::InputDevicePtr touchscreen;

    long frame = 0;
    GameState* lastState = nullptr;
    int framesInState = 0;
    int lastPhase = -1;
    // Frames to let pass before the next action, as a person's pause.
    int delay = 0;
    // A control found last frame is tapped if it is still there (a screen takes presses from the
    // frame after it shows).
    std::string armed;

    int taps = 0;
    int stateCalls = 0;
    int gamesFinished = 0;
    int sessionsStarted = 0;
    int reviewsOpened = 0;
    int reviewsPractised = 0;
    int settingsChanged = 0;
    int progressPagesTurned = 0;
    std::size_t nextMode = 0;
    bool practice = false;
    bool inSession = false;
    bool sideVisited = false;
    // The choice made on the first step in the current state (VisitChoice).
    std::optional<int> visitChoice;
    // On a side screen, the action chosen and not yet done.
    std::optional<int> sideAction;
    // The question (by count) whose answer has been decided, and the position to tap (-1: none).
    int decidedQuestion = -1;
    int chosenAnswer = -1;
    int practiceQuestionsLeft = 0;
    // The post-game screen is to open the review before going on.
    bool reviewDue = false;
    // The review is to be practised rather than left by Back.
    bool practiseReview = false;
    // The pre-game screen is to open the review of the mode's kept mistakes, where it offers it.
    bool reviewKept = false;
    // In a practice of reviewed questions: the questions it may ask.
    std::vector<QuestionKey> reviewedQuestions;
    std::map<std::string, Expected> expected;
    // Per mode, the final scores of the games finished in this run, oldest first.
    std::map<std::string, std::vector<std::int32_t>> finalScores;
    // After a tap on a text-size or progress arrow, the index it should show once it has landed.
    std::optional<int> expectedTextSize;
    std::optional<int> expectedProgressPage;
    // The screens' visibility last frame, to check each transition as it starts.
    std::map<const UI::Screen*, int> screenVisibility;
    // The backdrop's map position last frame, while motion was reduced.
    std::optional<Engine::Vector2> stillMapPosition;
    std::int32_t lastScore = 0;
    std::int32_t expectedDailyScore = 0;
    Engine::Serialization::DateTime dailyScoreDate;
    bool dailyScoreKnown = false;
    // A game has finished since the stored record was last read back.
    bool storedRecordDue = false;
    std::optional<std::string> violation;
};

} // namespace Korvo::Automation
