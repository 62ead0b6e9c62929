/*
 * Fills the question panel from the in-game state's phases. ChooseLayout fixes the layout flags
 * from the active mode and empties the pictures; after that OnQuizStateChanged drives everything:
 * ShowingQuestion fills the labels and one picture, UnloadingQuestion empties the pictures, and
 * each accepted phase sets the glow. ShowQuestion relies on the flags, so the layout has to be
 * chosen before the first question. The phase subscription lasts from OnEnable to OnDisable, while
 * the title listeners last from Start to OnDestroy.
 */
#include "game/ui/InGameScreen_Prompt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/quiz/CapitalCities.h"
#include "game/quiz/Flags.h"
#include "game/quiz/People.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/states/InGameState.h"
#include "game/ui/LabelPlaceholders.h"

namespace Zemlo::UI {

namespace {

constexpr const char* NBSP = "\u00A0";

// An empty key hides the label's whole object and leaves its old key in place. Otherwise the
// object is switched on first and then given the key.
void ShowLabel(Korvo::UI::LabelHelper* label, const std::string& key) {
    if (label == nullptr) {
        return;
    }
    label->GetGameObject().SetActive(!key.empty());
    if (!key.empty()) {
        label->SetLocalisationKey(key);
    }
}

} // namespace

std::string InGameScreen_Prompt::QuestionCountText(int questionNumber, int numOfQuestions) {
    return std::to_string(questionNumber) + NBSP + "/" + NBSP + std::to_string(numOfQuestions);
}

// Returns the in-game state object whether or not it is the current state, which lets OnEnable
// subscribe early. GetIsCurrentlyForcedVisible casts the current state instead, because there it
// matters which state is running.
GameStates::InGameState* InGameScreen_Prompt::InGame() const {
    auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    return states != nullptr ? &states->GetState<GameStates::InGameState>() : nullptr;
}

bool InGameScreen_Prompt::GetIsCurrentlyForcedVisible() const {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    const auto* inGame = states != nullptr ? dynamic_cast<const GameStates::InGameState*>(states->CurrentGameState()) : nullptr;
    if (inGame == nullptr) {
        return false;
    }
    const QuizState phase = inGame->GetQuizState();
    return phase == QuizState::ShowingQuestion || phase == QuizState::WaitingForUserResponse || phase == QuizState::ShowingAnswer;
}

void InGameScreen_Prompt::Start() {
    // Only one of the two titles shows in a given layout, but both are hooked, so a later change
    // of layout needs no new subscription.
    for (Korvo::UI::LabelHelper* label : {titleLabel.Get(), detailTitleLabel.Get()}) {
        if (label != nullptr) {
            label->onLabelDidRefresh.Add(this, &InGameScreen_Prompt::OnTitleRefreshed);
        }
    }
    if (Korvo::UI::LabelHelper* label = promptLabel.Get(); label != nullptr && label->Label() != nullptr) {
        // A black underlay one pixel below the glyphs, grown by one.
        label->Label()->SetUnderlay(Engine::TextUnderlay{.colour = {0, 0, 0, 255}, .offsetX = 0, .offsetY = 1, .dilate = 1, .softness = 0});
    }
}

void InGameScreen_Prompt::OnEnable() {
    Screen::OnEnable();
    // Before the first question: the states tick ahead of Start, so a question can show first.
    ChooseLayout();
    // The flag keeps a second OnEnable or OnDisable from adding or removing the handler twice. It
    // is set only when there was a state to subscribe to, so a failed attempt is tried again at
    // the next enable.
    if (GameStates::InGameState* inGame = InGame(); inGame != nullptr && !subscribed) {
        inGame->onQuizStateChanged.Add(this, &InGameScreen_Prompt::OnQuizStateChanged);
        subscribed = true;
    }
}

void InGameScreen_Prompt::OnDisable() {
    if (GameStates::InGameState* inGame = InGame(); inGame != nullptr && subscribed) {
        inGame->onQuizStateChanged.Remove(this, &InGameScreen_Prompt::OnQuizStateChanged);
    }
    subscribed = false;
    Screen::OnDisable();
}

void InGameScreen_Prompt::OnDestroy() {
    Screen::OnDestroy();
    for (Korvo::UI::LabelHelper* label : {titleLabel.Get(), detailTitleLabel.Get()}) {
        if (label != nullptr) {
            label->onLabelDidRefresh.Remove(this, &InGameScreen_Prompt::OnTitleRefreshed);
        }
    }
}

// Sets both flags afresh from the mode's type. A null mode makes each dynamic_cast null, which
// leaves the plain layout with the ordinary picture. Each container is switched to match, and the
// old picture goes so that it cannot appear in the new layout.
void InGameScreen_Prompt::ChooseLayout() {
    GameStates::InGameState* inGame = InGame();
    const GameMode* mode = inGame != nullptr ? inGame->activeGameMode.get() : nullptr;
    detailLayout = dynamic_cast<const GameModes::People*>(mode) != nullptr;
    flagLayout = dynamic_cast<const GameModes::CapitalCities*>(mode) != nullptr || dynamic_cast<const GameModes::Flags*>(mode) != nullptr;
    if (Engine::RectTransform* detail = detailContainer.Get()) {
        detail->GetGameObject().SetActive(detailLayout);
    }
    if (Engine::RectTransform* plain = plainContainer.Get()) {
        plain->GetGameObject().SetActive(!detailLayout);
    }
    ClearPicture();
}

// Empties the pictures of both layouts, whichever is in use. Each is disabled as well, so
// ShowQuestion has to enable the one it fills.
void InGameScreen_Prompt::ClearPicture() {
    if (FlagImage* flag = flagPicture.Get()) {
        flag->SetSprite(nullptr);
        flag->SetEnabled(false);
    }
    for (Engine::Image* image : {picture.Get(), detailPicture.Get()}) {
        if (image != nullptr) {
            image->SetSprite(nullptr);
            image->SetEnabled(false);
        }
    }
}

void InGameScreen_Prompt::OnQuizStateChanged(QuizState newState) {
    GameStates::InGameState* inGame = InGame();
    if (inGame == nullptr || !inGame->IsCurrentQuizState(newState)) {
        return;
    }
    if (newState == QuizState::ShowingQuestion) {
        ShowQuestion();
    } else if (newState == QuizState::UnloadingQuestion) {
        ClearPicture();
    }
    // Runs for every accepted phase, not just the two above, so the answer's tint is dropped as
    // soon as the phase moves on.
    SetTints(newState);
}

void InGameScreen_Prompt::SetTints(QuizState phase) {
    Engine::Animator* animator = stageAnimator.Get();
    GameStates::InGameState* inGame = InGame();
    if (animator == nullptr || inGame == nullptr) {
        return;
    }
    // The result of the last question counts only while the answer shows. A wrong answer in
    // ShowingAnswer gives focus false, correct false, wrong true; in WaitingForUserResponse only
    // focus is true, whatever the previous result was.
    const bool answerShows = phase == QuizState::ShowingAnswer;
    animator->SetBool("isQuestionFocus", phase == QuizState::ShowingQuestion || phase == QuizState::WaitingForUserResponse);
    animator->SetBool("IsCorrectAnswer", answerShows && inGame->WasLastQuestionAnsweredCorrectly());
    animator->SetBool("IsWrongAnswer", answerShows && !inGame->WasLastQuestionAnsweredCorrectly());
}

void InGameScreen_Prompt::ShowQuestion() {
    GameStates::InGameState* inGame = InGame();
    if (inGame == nullptr || !inGame->activeGameMode) {
        return;
    }
    const QuestionData& question = QuestionManager::GetCurrentQuestion();
    if (Korvo::UI::LabelHelper* count = questionCountLabel.Get()) {
        count->GetGameObject().SetActive(!inGame->isPracticeModeEnabled);
        // The count is zero-based, so 6 in a session of 25 reads as question 7 of 25. The text is
        // set in practice mode too, where the label is hidden.
        count->SetLabelOriginalText(QuestionCountText(Quiz::GetCurrentQuestionCount() + 1, inGame->activeGameMode->NumOfQuestionsInASession()));
    }
    // With no load, or one without a texture, no picture is touched: it stays as the last
    // ClearPicture left it, and the question shows with its text alone.
    const Engine::AddressableImageLoad* load = inGame->assetHandle.get();
    if (load != nullptr && load->Texture()) {
        std::shared_ptr<const Engine::Sprite> sprite = Engine::Sprite::Create(load->Texture(), load->Address());
        if (detailLayout) {
            if (Engine::Image* image = detailPicture.Get()) {
                image->SetSprite(std::move(sprite));
                image->SetEnabled(true);
            }
        } else if (flagLayout) {
            if (FlagImage* flag = flagPicture.Get()) {
                flag->SetSprite(std::move(sprite));
                flag->SetEnabled(true);
            }
        } else if (Engine::Image* image = picture.Get()) {
            image->SetSprite(std::move(sprite));
            image->SetEnabled(true);
        }
    }
    ShowLabel(detailLayout ? detailTitleLabel.Get() : titleLabel.Get(), question.prompt);
    // The choice rests on the title alone: with an empty prompt the title is hidden and the
    // picture takes the other rect. Both plain pictures get it, though only one is filled; the
    // detail portrait keeps its own rect.
    const PictureRect& pictureRect = question.prompt.empty() ? pictureAlone : pictureWithTitle;
    // The casts give both pointers one common type for the list. A null pointer stays null through
    // the cast and is skipped below.
    for (Engine::Graphic* graphic : {static_cast<Engine::Graphic*>(picture.Get()), static_cast<Engine::Graphic*>(flagPicture.Get())}) {
        if (Engine::RectTransform* rect = graphic != nullptr ? graphic->GetRectTransform() : nullptr) {
            rect->SetSizeDelta(pictureRect.sizeDelta);
            rect->SetAnchoredPosition(pictureRect.position);
        }
    }
    if (detailLayout) {
        // Missing extra information becomes an empty key, which hides the label instead of leaving
        // the last person's text up.
        ShowLabel(extraInfoLabel.Get(), question.extraInfo.value_or(""));
    }
    if (Korvo::UI::LabelHelper* label = promptLabel.Get()) {
        label->SetLocalisationKey(inGame->activeGameMode->Prompt());
    }
}

void InGameScreen_Prompt::OnTitleRefreshed(Korvo::UI::LabelHelper& label) { RemoveSwitchedOffPlaceholders(label); }

} // namespace Zemlo::UI
