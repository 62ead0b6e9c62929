#include "game/automation/Autoplay.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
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

namespace Korvo::Automation {

namespace {

std::string TypeName(const GameState& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// The control at `path` (a name, or names joined by '/') below a shown screen that takes input,
// active and, if it is a selectable, interactable.
Engine::RectTransform* FindControl(std::string_view path) {
    if (path.find('/') == std::string_view::npos) {
        return UI::InputScriptPlayer::FindShownControl(path);
    }
    for (UI::Screen* screen : UI::Screen::GetAllScreens()) {
        if (!screen->IsScreenInputAllowed()) {
            continue;
        }
        auto* control = dynamic_cast<Engine::RectTransform*>(screen->GetTransform().Find(path));
        if (control == nullptr || !control->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const auto* selectable = control->GetGameObject().GetComponent<Engine::Selectable>();
        if (selectable == nullptr || selectable->IsInteractable()) {
            return control;
        }
    }
    return nullptr;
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
    } else if (state == &states->GetState<OptionsState>() || state == &states->GetState<ProfileState>() ||
               state == &states->GetState<InfoState>()) {
        if (state == &states->GetState<OptionsState>() && Chance(0.5)) {
            Tap(Chance(0.5) ? "Rows/MusicRow/Switch" : "Rows/SoundRow/Switch");
            return;
        }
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
    if (review.questions != states->GetState<GameStates::InGameState>().missedQuestions) {
        Fail("the review shows " + std::to_string(review.questions.size()) + " questions, not the game's " +
             std::to_string(states->GetState<GameStates::InGameState>().missedQuestions.size()) + " missed ones");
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
