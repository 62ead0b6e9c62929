#include "game/automation/Autoplay.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PersistentStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/platform/StoredBytes.h"
#include "framework/players/SaveGameEntries.h"
#include "framework/ui/InputScriptPlayer.h"
#include "framework/ui/Screen.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/services/AccessibilitySystem.h"
#include "game/services/GameHistory.h"
#include "game/services/MissedQuestionHistory.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/AreYouSureState.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/ExploreState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/InfoState.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/NotificationState.h"
#include "game/states/OptionsState.h"
#include "game/states/PauseState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/ProfileState.h"
#include "game/states/QuizState.h"
#include "game/states/RegionSelectState.h"
#include "game/states/ReviewState.h"
#include "game/states/TitleState.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/DriftingMap.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/ProfileScreen.h"
#include "game/ui/ScaledText.h"
#include "game/ui/ScoreChart.h"
#include "game/ui/ZemloScreen.h"

namespace Korvo::Automation {

namespace {

std::string TypeName(const GameState& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// The control at `path` below a shown screen that takes input, active and, if it is a
// selectable, interactable: a name, found at any depth, or such a name and the names of its
// descendants joined by '/' ("MusicRow/Switch").
Engine::RectTransform* FindControl(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return UI::InputScriptPlayer::FindShownControl(path);
    }
    Engine::RectTransform* head = UI::InputScriptPlayer::FindShownControl(path.substr(0, slash));
    auto* control = head != nullptr ? dynamic_cast<Engine::RectTransform*>(head->Find(path.substr(slash + 1))) : nullptr;
    if (control == nullptr || !control->GetGameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    const auto* selectable = control->GetGameObject().GetComponent<Engine::Selectable>();
    return selectable == nullptr || selectable->IsInteractable() ? control : nullptr;
}

// The screen of that type, shown or not, or null.
template <class T>
T* FindScreen() {
    for (UI::Screen* screen : UI::Screen::GetAllScreens()) {
        if (auto* found = dynamic_cast<T*>(screen)) {
            return found;
        }
    }
    return nullptr;
}

// The position of `percent` among the offered text sizes; -1 when it is not one.
int TextSizeIndex(int percent) {
    const auto& sizes = AccessibilitySystem::TextScalePercents;
    const auto found = std::find(sizes.begin(), sizes.end(), percent);
    return found != sizes.end() ? static_cast<int>(found - sizes.begin()) : -1;
}

// Statistics of the mode `guid` in `record`; zero when it has none.
GameModeSavedData StatisticsOf(const ZemloSaveGame& record, const std::string& guid) {
    return record.gameModeSavedData ? record.gameModeSavedData->Get(guid, {}) : GameModeSavedData{};
}

} // namespace

Autoplay::Autoplay(int games, std::uint32_t seed)
    : games(games), seed(seed), random(seed), states(Systems::Get<GameStateSystem>()) {}

bool Autoplay::Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

int Autoplay::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

void Autoplay::Fail(const std::string& what) {
    if (!violation) {
        violation = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + ", game " +
                    std::to_string(gamesFinished + 1) + ": " + what;
    }
}

bool Autoplay::Tap(std::string_view path) {
    Engine::RectTransform* control = FindControl(path);
    if (control == nullptr) {
        armed.clear();
        return false;
    }
    if (armed != path) {
        armed = std::string(path);
        return false;
    }
    if (!touchscreen) {
        touchscreen = input.AddTouchscreen();
    }
    const auto corners = control->GetWorldCorners();
    input.Tap(touchscreen, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    armed.clear();
    ++taps;
    delay = Between(3, 20);
    return true;
}

template <class Fallback>
void Autoplay::TapOr(std::string_view path, Fallback fallback) {
    if (Tap(path)) {
        return;
    }
    if (framesInState > WaitFrames) {
        ++stateCalls;
        fallback();
        delay = Between(3, 20);
    }
}

void Autoplay::BeforeFrame() {
    ++frame;
    if (IsFinished()) {
        return;
    }
    if (states == nullptr) {
        Fail("the game-state system is not running");
        return;
    }
    GameState* state = states->CurrentGameState();
    auto& inGame = states->GetState<GameStates::InGameState>();
    const int phase = state == &inGame ? static_cast<int>(inGame.GetQuizState()) : -1;
    const bool entered = state != lastState;
    if (entered && state == &inGame && lastState == &states->GetState<GameStates::ReviewState>()) {
        BeginReviewPractice(states->GetState<GameStates::ReviewState>());
    }
    if (state != lastState || phase != lastPhase) {
        lastState = state;
        lastPhase = phase;
        framesInState = 0;
        armed.clear();
        visitChoice.reset();
        sideAction.reset();
    }
    ++framesInState;
    if (framesInState > StuckFrames) {
        Fail(state == nullptr ? std::string("no game state (the game did not start)")
                              : "stuck in " + TypeName(*state) + (phase >= 0 ? " (phase " + std::to_string(phase) + ")" : ""));
        return;
    }
    if (inSession && !practice && (state == &inGame || dynamic_cast<GameStates::PauseState*>(state) != nullptr)) {
        FollowScore();
        const std::int32_t lives = Quiz::GetNumOfLivesRemaining();
        const std::int32_t score = Quiz::GetCurrentScore();
        if (lives < 0 || lives > Quiz::DefaultNumberOfLives) {
            Fail("lives " + std::to_string(lives) + " outside 0 to " + std::to_string(Quiz::DefaultNumberOfLives));
        }
        if (score < 0) {
            Fail("score " + std::to_string(score) + " below zero");
        }
    }
    if (state == nullptr || violation) {
        return;
    }
    CheckAccessibility();
    if (framesInState == 1) {
        if (state == &states->GetState<GameStates::PostGameState>()) {
            // Straight from a game, now and then a look at its missed questions first.
            reviewDue = states->PreviousGameState() == &inGame && !inGame.missedQuestions.empty() && Chance(0.3);
            CheckFinishedGame();
        } else if (state == &states->GetState<GameStates::ReviewState>()) {
            CheckReview();
            practiseReview = Chance(0.4);
        } else if (state == &states->GetState<GameStates::GameSelectState>() ||
                   state == &states->GetState<GameStates::PreGameState>()) {
            // Back from a game (finished or left), or on the way to one.
            inSession = false;
            if (!reviewedQuestions.empty()) {
                // A practice of reviewed questions is over: the pre-game screen chooses afresh.
                practice = false;
                reviewedQuestions.clear();
            }
            if (storedRecordDue) {
                CheckStoredRecord();
            }
            if (const auto* accessibility = Systems::Get<AccessibilitySystem>()) {
                CheckStoredSettings(*accessibility);
            }
        }
    }
    if (delay > 0) {
        --delay;
        return;
    }
    try {
        Act(state);
    } catch (const std::exception& error) {
        Fail(std::string("in ") + TypeName(*state) + ": " + error.what());
    }
}

void Autoplay::Act(GameState* state) {
    using namespace GameStates;
    if (state == &states->GetState<TitleState>()) {
        if (!sideVisited) {

            static constexpr const char* sides[] = {"OptionsButton", "ProfileButton", "InfoButton", "ExploreButton"};
            if (Tap(sides[VisitChoice(4)])) {
                sideVisited = true;
            } else if (framesInState > WaitFrames) {
                // The button never showed (counted as a state call): on to Start.
                ++stateCalls;
                sideVisited = true;
            }
            return;
        }
        TapOr("StartButton", [&] { states->GetState<TitleState>().ProceedToNextState(); });
    } else if (state == &states->GetState<OptionsState>()) {
        ActOnOptions();
    } else if (state == &states->GetState<ProfileState>()) {
        ActOnProfile();
    } else if (state == &states->GetState<InfoState>()) {
        TapOr("BackButton", [&] { states->ChangeState<TitleState>(); });
    } else if (state == &states->GetState<ExploreState>()) {
        // A few taps on the globe (each picks the country under it), then back.
        if (Chance(0.6)) {
            Tap("GlobeSurface");
            return;
        }
        TapOr("BackButton", [&] { states->GetState<ExploreState>().GoBackToPreviousState(); });
    } else if (state == &states->GetState<NeutralUserAgeRequestState>()) {
        // A few steps through the ages, then the confirmation well within the wait.
        if (framesInState < WaitFrames / 2 && Chance(0.8)) {
            Tap("AgeRow/NextAge");
            return;
        }
        TapOr("ConfirmButton", [&] { states->GetState<NeutralUserAgeRequestState>().ProceedToNextState(Chance(0.5)); });
    } else if (auto* question = dynamic_cast<AreYouSureState*>(state)) {
        const bool ok = Chance(0.7);
        TapOr(ok ? "YesButton" : "NoButton", [&] { ok ? question->OnOk() : question->OnCancel(); });
    } else if (auto* notice = dynamic_cast<NotificationState*>(state)) {
        TapOr("OkButton", [&] { notice->OnOk(); });
    } else if (state == &states->GetState<GameSelectState>() && VisitChoice(100) < 8) {
        // Now and then back to the title, for another side screen.
        sideVisited = false;
        TapOr("BackButton", [&] { states->GetState<GameSelectState>().GoBackToPreviousState(); });
    } else if (state == &states->GetState<GameSelectState>() || state == &states->GetState<RegionSelectState>()) {
        const std::string guid(SavedGameModeGUIDs[nextMode % SavedGameModeGUIDs.size()]);
        const bool region = guid.starts_with("regions");
        const std::string card = "Card." + (region && state == &states->GetState<GameSelectState>() ? "regions" : guid);
        TapOr(card, [&] {
            if (state == &states->GetState<GameSelectState>()) {
                states->GetState<GameSelectState>().ProceedToNextState(region ? std::string("regions") : guid);
            } else {
                states->GetState<RegionSelectState>().ProceedToNextState(guid);
            }
        });
    } else if (state == &states->GetState<PreGameState>()) {
        if (framesInState == 1) {
            practice = Chance(0.15);
            reviewKept = Chance(0.1);
        }
        // Now and then a review of the mode's mistakes kept from earlier games, where it is offered.
        if (reviewKept && FindControl("ReviewButton") != nullptr) {
            TapOr("ReviewButton", [&] { states->GetState<PreGameState>().ReviewKeptMistakes(); });
            return;
        }
        if (const Engine::RectTransform* row = FindControl("PracticeRow/Switch")) {
            const auto* toggle = row->GetGameObject().GetComponent<Engine::Toggle>();
            if (toggle != nullptr && toggle->IsOn() != practice) {
                Tap("PracticeRow/Switch");
                return;
            }
        }
        const bool practiceChosen = practice;
        if (Tap("PlayButton")) {
            BeginSession();
        } else if (framesInState > WaitFrames) {
            ++stateCalls;
            BeginSession();
            states->GetState<PreGameState>().ProceedToNextState(practiceChosen);
        }
    } else if (state == &states->GetState<InGameState>()) {
        PlayQuestion();
    } else if (auto* pause = dynamic_cast<PauseState*>(state)) {
        const int choice = Between(0, 9);
        TapOr(choice < 7 ? "ResumeButton" : choice < 9 ? "RestartButton" : "QuitButton", [&] {
            if (choice < 7) {
                pause->ResumeQuiz();
            } else if (choice < 9) {
                pause->RestartQuiz();
            } else {
                pause->QuitQuiz();
            }
        });
    } else if (state == &states->GetState<PostGameState>()) {
        if (reviewDue) {
            TapOr("ReviewButton", [&] { states->GetState<PostGameState>().ShowReview(); });
        } else {
            TapOr("ContinueButton", [&] { states->GetState<PostGameState>().ProceedToNextState(); });
        }
    } else if (auto* review = dynamic_cast<ReviewState*>(state)) {
        reviewDue = false;
        if (practiseReview) {
            TapOr("PractiseButton", [&] { review->PractiseThese(); });
        } else {
            TapOr("BackButton", [&] { review->GoBackToPreviousState(); });
        }
    } else if (state == &states->GetState<DailyScoreTargetState>()) {
        TapOr("FinishButton", [&] { states->GetState<DailyScoreTargetState>().QuitToGameSelectState(); });
    }
}

void Autoplay::ActOnOptions() {
    auto* accessibility = Systems::Get<AccessibilitySystem>();
    if (accessibility != nullptr) {
        CheckOptionsShown(*accessibility);
    }
    if (expectedTextSize) {
        const int expectedPercent = AccessibilitySystem::TextScalePercents[static_cast<std::size_t>(*expectedTextSize)];
        if (accessibility != nullptr && accessibility->TextScalePercent() != expectedPercent) {
            Fail("the text size arrow left the size at " + std::to_string(accessibility->TextScalePercent()) + " %, not " +
                 std::to_string(expectedPercent) + " %");
        } else {
            ++settingsChanged;
        }
        expectedTextSize.reset();
    }
    // One action at a time, held until it is done: Back, a switch, or a step of the text size.
    if (!sideAction) {
        sideAction = accessibility != nullptr ? Between(0, 7) : 7;
    }
    static constexpr const char* switches[] = {"MusicRow/Switch", "SoundRow/Switch", "ReduceMotionRow/Switch"};
    if (*sideAction >= 5) {
        TapOr("BackButton", [&] { states->ChangeState<GameStates::TitleState>(); });
    } else if (*sideAction >= 2) {
        if (Tap(switches[*sideAction - 2])) {
            ++settingsChanged;
            sideAction.reset();
        }
    } else {
        expectedTextSize = StepScroller("TextSizeRow", "TextSize", TextSizeIndex(accessibility->TextScalePercent()),
                                        static_cast<int>(AccessibilitySystem::TextScalePercents.size()));
        if (expectedTextSize) {
            sideAction.reset();
        }
    }
    if (sideAction && *sideAction < 5 && framesInState > WaitFrames) {
        sideAction.reset(); // a control that never showed: choose again
    }
}

void Autoplay::ActOnProfile() {
    const Zemlo::UI::ProfileScreen* profile = FindScreen<Zemlo::UI::ProfileScreen>();
    if (profile != nullptr && profile->GetVisibilityState() != UI::VisibilityState::Visible) {
        profile = nullptr;
    }
    if (profile != nullptr) {
        if (expectedProgressPage && profile->ShownProgressMode() != *expectedProgressPage) {
            Fail("the progress arrow showed page " + std::to_string(profile->ShownProgressMode()) + ", not " +
                 std::to_string(*expectedProgressPage));
        } else if (expectedProgressPage) {
            ++progressPagesTurned;
        }
        expectedProgressPage.reset();
        CheckProgressPage(*profile);
    }
    // One action at a time, held until it is done: Back, or a step of the progress pages.
    if (!sideAction) {
        sideAction = Between(0, 2);
    }
    if (profile == nullptr || *sideAction == 0 || framesInState > WaitFrames) {
        TapOr("BackButton", [&] { states->ChangeState<GameStates::TitleState>(); });
        return;
    }
    expectedProgressPage = StepScroller("ModeRow", "Mode", profile->ShownProgressMode(), static_cast<int>(profile->progressModes.size()));
    if (expectedProgressPage) {
        sideAction.reset();
    }
}

std::optional<int> Autoplay::StepScroller(const std::string& row, const std::string& value, int index, int count) {
    // One direction for the visit, the other where the first one's arrow is not offered (at an end).
    const bool forward = VisitChoice(2) == 0;
    for (const bool next : {forward, !forward}) {
        const std::string arrow = row + "/" + (next ? "Next" : "Previous") + value;
        if (FindControl(arrow) == nullptr) {
            continue;
        }
        if (!Tap(arrow)) {
            return std::nullopt;
        }
        return std::clamp(index + (next ? 1 : -1), 0, count - 1);
    }
    return std::nullopt;
}

void Autoplay::CheckProgressPage(const Zemlo::UI::ProfileScreen& profile) {
    const int page = profile.ShownProgressMode();
    const Zemlo::UI::ScoreChart* chart = profile.scoreChart.Get();
    if (chart == nullptr || page < 0 || page >= static_cast<int>(profile.progressModes.size())) {
        return;
    }
    // The chart keeps the mode's last games, earlier runs' ones included; this run's end it.
    const std::string& guid = profile.progressModes[static_cast<std::size_t>(page)].guid;
    const std::vector<std::int32_t>& shown = chart->Values();
    const std::vector<std::int32_t>& played = finalScores[guid];
    const std::size_t compared = std::min(played.size(), GameHistory::GamesKeptPerMode);
    if (shown.size() > GameHistory::GamesKeptPerMode || shown.size() < compared ||
        !std::equal(played.end() - static_cast<std::ptrdiff_t>(compared), played.end(), shown.end() - static_cast<std::ptrdiff_t>(compared))) {
        Fail("the progress chart of " + guid + " shows " + std::to_string(shown.size()) + " scores that do not end with the " +
             std::to_string(compared) + " of this run's games");
    }
}

void Autoplay::CheckStoredSettings(const AccessibilitySystem& accessibility) {
    if (!Engine::PersistentStore::HasCurrent()) {
        return;
    }
    const int percent = accessibility.TextScalePercent();
    const bool reduced = accessibility.IsMotionReduced();
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const int storedPercent = store.GetInt(AccessibilitySystem::TextScaleKey, AccessibilitySystem::TextScalePercents[0]);
    const bool storedReduced = store.GetInt(AccessibilitySystem::ReduceMotionKey, 0) == 1;
    if (storedPercent != percent || storedReduced != reduced) {
        Fail("the store holds a text size of " + std::to_string(storedPercent) + " % and motion " + (storedReduced ? "reduced" : "not reduced") +
             " where the game uses " + std::to_string(percent) + " % and " + (reduced ? "reduced" : "not reduced"));
    }
}

void Autoplay::CheckOptionsShown(const AccessibilitySystem& accessibility) {
    CheckStoredSettings(accessibility);
    const int percent = accessibility.TextScalePercent();
    const bool reduced = accessibility.IsMotionReduced();
    const Zemlo::UI::OptionsScreen* options = FindScreen<Zemlo::UI::OptionsScreen>();
    if (options != nullptr && options->GetVisibilityState() == UI::VisibilityState::Visible && options->reduceMotionToggle &&
        options->reduceMotionToggle->IsOn() != reduced) {
        Fail("the reduce motion switch shows the other setting");
        return;
    }
    const float scale = static_cast<float>(percent) / 100.0f;
    for (UI::Screen* screen : UI::Screen::GetAllScreens()) {
        for (const Zemlo::UI::ScaledText* text : screen->GetGameObject().GetComponentsInChildren<Zemlo::UI::ScaledText>()) {
            const auto* label = text->GetGameObject().GetComponent<Engine::TextLabel>();
            if (label != nullptr && text->roleSize > 0 && std::abs(label->MaxFontSize() - text->roleSize * scale) > 0.01f) {
                Fail(text->GetGameObject().Name() + " on " + screen->GetGameObject().Name() + " is sized " +
                     std::to_string(label->MaxFontSize()) + " for a text size of " + std::to_string(percent) + " %");
                return;
            }
        }
    }
}

void Autoplay::CheckAccessibility() {
    const auto* accessibility = Systems::Get<AccessibilitySystem>();
    if (accessibility == nullptr) {
        return;
    }
    const bool reduced = accessibility->IsMotionReduced();
    // Each screen's show or hide, as it starts, runs at the speed the setting asks.
    std::map<const UI::Screen*, int> visibility;
    for (UI::Screen* screen : UI::Screen::GetAllScreens()) {
        const UI::VisibilityState now = screen->GetVisibilityState();
        const auto before = screenVisibility.find(screen);
        const bool starts = (now == UI::VisibilityState::AnimatingIn || now == UI::VisibilityState::AnimatingOut) &&
                            (before == screenVisibility.end() || before->second != static_cast<int>(now));
        visibility[screen] = static_cast<int>(now);
        const auto* animator = dynamic_cast<Zemlo::UI::ZemloScreen*>(screen) != nullptr ? screen->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
        const float speed = reduced ? AccessibilitySystem::ReducedTransitionSpeed : 1.0f;
        if (starts && animator != nullptr && animator->speed != speed) {
            Fail(screen->GetGameObject().Name() + " moves at speed " + std::to_string(animator->speed) + " with motion " +
                 (reduced ? "reduced" : "not reduced"));
        }
    }
    screenVisibility = std::move(visibility);
    // The backdrop's map holds still while motion is reduced.
    std::optional<Engine::Vector2> mapPosition;
    if (const auto* backdrop = FindScreen<Zemlo::UI::FrontendBackgroundScreen>();
        backdrop != nullptr && reduced && backdrop->GetVisibilityState() != UI::VisibilityState::NotVisible) {
        for (const Zemlo::UI::DriftingMap* map : backdrop->GetGameObject().GetComponentsInChildren<Zemlo::UI::DriftingMap>()) {
            mapPosition = static_cast<const Engine::RectTransform&>(map->GetGameObject().GetTransform()).AnchoredPosition();
        }
    }
    if (mapPosition && stillMapPosition && !(*mapPosition == *stillMapPosition)) {
        Fail("the backdrop's map drifts with motion reduced");
    }
    stillMapPosition = mapPosition;
}

int Autoplay::VisitChoice(int count) {
    if (!visitChoice) {
        visitChoice = Between(0, count - 1);
    }
    return *visitChoice;
}

void Autoplay::PlayQuestion() {
    auto& inGame = states->GetState<GameStates::InGameState>();
    if (inGame.GetQuizState() != QuizState::WaitingForUserResponse || Quiz::IsTimerPaused()) {
        return;
    }
    const int count = Quiz::GetCurrentQuestionCount();
    if (decidedQuestion != count) {
        decidedQuestion = count;
        CheckQuestion();
        const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        const int right = QuestionManager::GetCurrentQuestion().correctAnswerIndex;
        if (practice) {
            if (practiceQuestionsLeft-- <= 0) {
                chosenAnswer = -2; // leave the practice
            } else {
                chosenAnswer = roll < 0.7 ? right : (right + Between(1, 3)) % 4;
            }
        } else if (roll < 0.03) {
            chosenAnswer = -3; // pause
        } else {
            chosenAnswer = roll < 0.68 ? right : roll < 0.9 ? (right + Between(1, 3)) % 4 : -1;
        }
        delay = Between(2, 25);
        return;
    }
    if (chosenAnswer == -2) {
        TapOr("BackButton", [&] { inGame.QuitToGameSelectState(); });
        if (states->CurrentGameState() != &inGame) {
            inSession = false;
        }
    } else if (chosenAnswer == -3) {
        TapOr("PauseButton", [&] { inGame.ShowPauseMenu(); });
    } else if (chosenAnswer >= 0) {
        Tap("Answer" + std::to_string(chosenAnswer + 1));
    }
}

void Autoplay::CheckQuestion() {
    const QuestionData& question = QuestionManager::GetCurrentQuestion();
    if (question.answers.size() != static_cast<std::size_t>(Quiz::NumOfAnswersToGenerate)) {
        Fail("a question with " + std::to_string(question.answers.size()) + " answers");
        return;
    }
    const std::set<std::string> distinct(question.answers.begin(), question.answers.end());
    if (distinct.size() != question.answers.size()) {
        Fail("a question with a repeated answer (prompt '" + question.prompt + "')");
    }
    if (question.correctAnswerIndex < 0 || question.correctAnswerIndex >= Quiz::NumOfAnswersToGenerate) {
        Fail("the right answer's position " + std::to_string(question.correctAnswerIndex) + " is not among the four");
    }
    if (!reviewedQuestions.empty() && std::ranges::find(reviewedQuestions, QuestionKey::Of(question)) == reviewedQuestions.end()) {
        Fail("the practice of the missed questions asked another question (prompt '" + question.prompt + "', answer '" +
             QuestionKey::Of(question).answer + "')");
    }
}

void Autoplay::CheckReview() {
    ++reviewsOpened;
    const auto& review = states->GetState<GameStates::ReviewState>();
    const auto& inGame = states->GetState<GameStates::InGameState>();
    if (review.openedFrom == GameStates::ReviewState::OpenedFrom::Results) {
        if (review.questions != inGame.missedQuestions) {
            Fail("the review shows " + std::to_string(review.questions.size()) + " questions, not the game's " +
                 std::to_string(inGame.missedQuestions.size()) + " missed ones");
        }
        return;
    }
    reviewKept = false;
    const std::vector<MissedQuestion> kept =
        inGame.activeGameMode ? MissedQuestionHistory::KeptFor(inGame.activeGameMode->GUID().GUID) : std::vector<MissedQuestion>{};
    if (kept.empty() || review.questions != kept) {
        Fail("the review of kept mistakes shows " + std::to_string(review.questions.size()) + " questions, not the mode's " +
             std::to_string(kept.size()) + " kept ones");
    }
}

void Autoplay::BeginReviewPractice(const GameStates::ReviewState& review) {
    // The same mode again, so the rotation of modes stays where it is.
    ++reviewsPractised;
    practice = true;
    inSession = true;
    decidedQuestion = -1;
    practiceQuestionsLeft = Between(3, 8);
    reviewedQuestions.clear();
    for (const MissedQuestion& missed : review.questions) {
        reviewedQuestions.push_back(missed.question);
    }
}

void Autoplay::BeginSession() {
    ++sessionsStarted;
    reviewedQuestions.clear();
    ++nextMode;
    inSession = true;
    decidedQuestion = -1;
    lastScore = 0;
    practiceQuestionsLeft = Between(3, 12);
    const std::shared_ptr<ZemloSaveGame> record = PrimarySaveGame::GetValidated();
    const std::string guid(SavedGameModeGUIDs[(nextMode - 1) % SavedGameModeGUIDs.size()]);
    if (practice || !record) {
        return;
    }
    if (!expected.contains(guid)) {
        const GameModeSavedData statistics = StatisticsOf(*record, guid);
        expected[guid] = Expected{statistics.numOfGamesPlayed, statistics.highScore, statistics.lifetimeScore};
    }
    if (!dailyScoreKnown) {
        dailyScoreKnown = true;
        expectedDailyScore = record->dailyScore;
        dailyScoreDate = record->dateOfLastDailyScoreWrite;
    }
}

void Autoplay::FollowScore() {
    auto& inGame = states->GetState<GameStates::InGameState>();
    if (!inGame.activeGameMode) {
        return;
    }
    Expected& mode = expected[inGame.activeGameMode->GUID().GUID];
    const std::int32_t score = Quiz::GetCurrentScore();
    if (score > lastScore) {
        mode.lifetimeScore += static_cast<std::uint32_t>(score - lastScore);
    }
    lastScore = score;
    mode.highScore = std::max(mode.highScore, static_cast<std::uint32_t>(std::max(score, 0)));
}

void Autoplay::CheckFinishedGame() {
    auto& inGame = states->GetState<GameStates::InGameState>();
    const bool counted = inSession && !practice && inGame.activeGameMode;
    inSession = false;
    if (!counted) {
        return;
    }
    const std::shared_ptr<ZemloSaveGame> record = PrimarySaveGame::Get();
    if (!record) {
        Fail("no saved record after a game");
        return;
    }
    const std::string guid = inGame.activeGameMode->GUID().GUID;
    const std::int32_t total = inGame.GetCurrentScoreIncludingBonuses();
    const std::int32_t bonuses = inGame.GetCurrentBonusesScore();
    if (total < 0 || bonuses < 0) {
        Fail("a final score of " + std::to_string(total) + " with bonuses of " + std::to_string(bonuses));
        return;
    }
    Expected& mode = expected[guid];
    mode.gamesPlayed += 1;
    mode.highScore = std::max(mode.highScore, static_cast<std::uint32_t>(total));
    mode.lifetimeScore += static_cast<std::uint32_t>(bonuses);
    if (record->dateOfLastDailyScoreWrite == dailyScoreDate) {
        expectedDailyScore += total;
    } else {
        // A new calendar day began with this game.
        expectedDailyScore = total;
        dailyScoreDate = record->dateOfLastDailyScoreWrite;
    }
    finalScores[guid].push_back(std::max(total, 0));
    ++gamesFinished;
    CheckRecord(*record, "the record in memory");
    storedRecordDue = true;
}

void Autoplay::CheckRecord(const ZemloSaveGame& record, const std::string& which) {
    for (const auto& [guid, mode] : expected) {
        const GameModeSavedData statistics = StatisticsOf(record, guid);
        const GameModeSavedData wanted{mode.gamesPlayed, mode.highScore, mode.lifetimeScore};
        if (!(statistics == wanted)) {
            Fail(which + " holds " + guid + " games " + std::to_string(statistics.numOfGamesPlayed) + ", high score " +
                 std::to_string(statistics.highScore) + ", lifetime " + std::to_string(statistics.lifetimeScore) +
                 " where the games played add up to " + std::to_string(wanted.numOfGamesPlayed) + ", " +
                 std::to_string(wanted.highScore) + ", " + std::to_string(wanted.lifetimeScore));
            return;
        }
    }
    if (record.dailyScore != expectedDailyScore) {
        Fail(which + " holds a daily score of " + std::to_string(record.dailyScore) + " where today's games add up to " +
             std::to_string(expectedDailyScore));
    }
}

void Autoplay::CheckStoredRecord() {
    storedRecordDue = false;
    const std::vector<std::uint8_t> bytes = StoredBytes::Read(PlayerSavedData::cDataKey);
    if (bytes.empty()) {
        Fail("no record is stored after a game");
        return;
    }
    try {
        Players::SaveGameEntries entries = Players::SaveGameEntries::Read<ZemloSaveGame>(bytes);
        const ZemloSaveGame stored(entries);
        CheckRecord(stored, "the stored record");
    } catch (const std::exception& error) {
        Fail(std::string("the stored record does not read back: ") + error.what());
    }
}

} // namespace Korvo::Automation
