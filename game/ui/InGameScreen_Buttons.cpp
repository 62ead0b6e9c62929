/*
 * Runs the answer buttons, their key hints, the countdown and the points popup through each
 * question. Quiz and input events lead to RefreshButtons, which sets everything for a phase at
 * once; Update then moves what changes over time: the countdown, the slide of the revealed answers
 * and the draining points. Clicks and digit keys meet in OnAnswerPressed, which decides whether an
 * answer may be given. Events are taken from animating in to animating out, while the label
 * handlers stay until the screen is hidden. The phase tests compare QuizState values by order, so
 * that enum's order matters.
 */
#include "game/ui/InGameScreen_Buttons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/input/InputSystem.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerInput.h"
#include "framework/players/PlayerSystem.h"
#include "framework/text/Formatting.h"
#include "framework/util/Easings.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/Quiz.h"
#include "game/states/InGameState.h"
#include "game/ui/InGameScreen_Footer.h"
#include "game/ui/LabelPlaceholders.h"
#include "game/ui/Palette.h"

namespace Zemlo::UI {

namespace {

// Non-breaking, so the plus sign and the number can't be split over two lines.
constexpr const char* NBSP = "\u00A0";

bool IsAnswerOnScreen(QuizState phase) {
    return phase == QuizState::ShowingQuestion || phase == QuizState::WaitingForUserResponse || phase == QuizState::ShowingAnswer;
}

// Corners 0 and 2 lie diagonally opposite, so their average is the rect's centre in world space.
Engine::Vector2 MiddleOf(Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

Engine::Color Towards(Engine::Color from, Engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

void PlaySound(Korvo::Audio::SFXConfig* sound, float delay) {
    auto* sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>();
    if (sfx != nullptr && sound != nullptr) {
        sfx->PlayOneShot(sound, delay);
    }
}

} // namespace

// The low warning is tested first and includes its threshold, while the fast-answer colour needs
// more than its own. The pulse swings the warning's brightness between 0.70 and 1.0, about once
// every 0.79 seconds when time is in seconds (2 pi / 8). Alpha stays at 1.
Engine::Color InGameScreen_Buttons::CountdownColour(float remaining01, float time) {
    if (remaining01 <= GameStates::InGameState::TimerLowWarningAmount) {
        const float pulse = 0.85f + 0.15f * std::sin(8 * time);
        return {Palette::Warning.r * pulse, Palette::Warning.g * pulse, Palette::Warning.b * pulse, 1};
    }
    if (remaining01 > GameStates::InGameState::TimerFastAnswersAmount) {
        return Palette::Accent;
    }
    return Palette::TextPrimary;
}

// Finds how far each shown answer must move to form one column around the middle of all the cells.
// With cells at x -100 and 100 and y 40 and -40, filled column by column, and answers 0 and 3
// shown, the middle is (0, 0) and the row step 80. Answer 0 gets (100, 0) and answer 3 (-100, 0),
// so they end up one above the other.
std::array<Engine::Vector2, InGameScreen_Buttons::NumOfAnswers>
InGameScreen_Buttons::RevealOffsets(const std::array<Engine::Vector2, NumOfAnswers>& centres, const std::array<bool, NumOfAnswers>& shown) {
    Engine::Vector2 middle{0, 0};
    for (const Engine::Vector2& centre : centres) {
        middle.x += centre.x / NumOfAnswers;
        middle.y += centre.y / NumOfAnswers;
    }
    // The step between rows: the smallest vertical distance between two cells on different rows.
    float rowStep = 0;
    for (int a = 0; a < NumOfAnswers; ++a) {
        for (int b = 0; b < NumOfAnswers; ++b) {
            const float step = centres[a].y - centres[b].y;
            // Differences up to half a unit count as the same row, so rounding in the layout can't
            // produce a tiny step.
            if (step > 0.5f && (rowStep == 0 || step < rowStep)) {
                rowStep = step;
            }
        }
    }
    // The answers shown, top to bottom, then in reading order.
    std::array<int, NumOfAnswers> order{};
    int count = 0;
    for (int i = 0; i < NumOfAnswers; ++i) {
        if (shown[i]) {
            order[count++] = i;
        }
    }
    // World y grows upwards, so the larger y comes first. Cells on one row go from left to right.
    const auto before = [&](int a, int b) {
        return std::abs(centres[a].y - centres[b].y) > 0.5f ? centres[a].y > centres[b].y : centres[a].x < centres[b].x;
    };
    // Sorted by insertion: four at most (GCC 12 at -O3 sees std::sort's unrolled form read past them).
    for (int k = 1; k < count; ++k) {
        for (int j = k; j > 0 && before(order[j], order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    // Starts at zero, and the loop below fills in only the shown answers, so hidden ones stay
    // where they are.
    std::array<Engine::Vector2, NumOfAnswers> offsets{};
    for (int k = 0; k < count; ++k) {
        const int i = order[k];
        // Centres the column on the middle: two answers sit half a step above and below it, and a
        // single one exactly on it.
        const float y = middle.y + (static_cast<float>(count - 1) / 2 - static_cast<float>(k)) * rowStep;
        offsets[i] = {middle.x - centres[i].x, y - centres[i].y};
    }
    return offsets;
}

// Gives the registered in-game state even while another state is current; a caller that needs it
// to be the current one must check that itself, as OnAnswerPressed does.
GameStates::InGameState* InGameScreen_Buttons::InGame() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    return states != nullptr ? &states->GetState<GameStates::InGameState>() : nullptr;
}

bool InGameScreen_Buttons::GetIsCurrentlyForcedVisible() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    // The cast fails when another state is current, so the buttons aren't forced to show over it
    // whatever the quiz's phase.
    const auto* inGame = states != nullptr ? dynamic_cast<const GameStates::InGameState*>(states->CurrentGameState()) : nullptr;
    return inGame != nullptr && IsAnswerOnScreen(inGame->GetQuizState());
}

void InGameScreen_Buttons::Start() {
    for (int i = 0; i < NumOfAnswers; ++i) {
        if (Korvo::UI::KorvoButton* button = answerButtons[i].button.Get()) {
            // The handler is a lambda, so the token is kept: OnDestroy needs it to remove the
            // handler.
            clickTokens[i] = button->onClick.Add([this, i] { OnAnswerPressed(i); });
        }
    }
    // The digit keys 1 to 4 stand for answers 0 to 3. The map is only built here; Subscribe
    // enables it, so the keys do nothing while the screen is away.
    answerKeys = std::make_unique<Engine::InputActionMap>("AnswerKeys");
    for (int i = 0; i < NumOfAnswers; ++i) {
        answerKeyActions[i] = &answerKeys->AddAction("Answer" + std::to_string(i + 1), Engine::InputActionType::Button);
        answerKeyActions[i]->AddBinding("<Keyboard>/" + std::to_string(i + 1));
    }
}

// Click handlers live from Start to here, outside Subscribe and Unsubscribe, so they are removed
// separately. The label handlers are too, since the screen may go without having reached
// NotVisible.
void InGameScreen_Buttons::OnDestroy() {
    Screen::OnDestroy();
    Unsubscribe();
    for (int i = 0; i < NumOfAnswers; ++i) {
        if (Korvo::UI::KorvoButton* button = answerButtons[i].button.Get()) {
            button->onClick.Remove(clickTokens[i]);
        }
    }
    if (labelsSubscribed) {
        for (AnswerButtonComponents& answer : answerButtons) {
            if (Korvo::UI::LabelHelper* label = answer.buttonLabel.Get()) {
                label->onLabelDidRefresh.Remove(this, &InGameScreen_Buttons::OnAnswerLabelRefreshed);
            }
        }
        labelsSubscribed = false;
    }
}

void InGameScreen_Buttons::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    switch (visibilityState) {
    case VisibilityState::AnimatingIn:
        Subscribe();
        if (GameStates::InGameState* inGame = InGame()) {
            // No event comes for a phase that began before the screen subscribed, so the buttons
            // are brought up to date by hand.
            RefreshButtons(inGame->GetQuizState());
        }
        // Sets the bar at once, so it doesn't glide from where the last question left it.
        RefreshCountdown(false);
        break;
    case VisibilityState::AnimatingOut:
        Unsubscribe();
        break;
    case VisibilityState::NotVisible:
        // Held back until now so that labels refreshed during the animation out still lose their
        // placeholders.
        if (labelsSubscribed) {
            for (AnswerButtonComponents& answer : answerButtons) {
                if (Korvo::UI::LabelHelper* label = answer.buttonLabel.Get()) {
                    label->onLabelDidRefresh.Remove(this, &InGameScreen_Buttons::OnAnswerLabelRefreshed);
                }
            }
            labelsSubscribed = false;
        }
        // These effects are stopped here because nothing in RefreshButtons stops them.
        for (Engine::ParticleSystem* effect : {tapEffect.Get(), sparkleLoopEffect.Get()}) {
            if (effect != nullptr) {
                effect->Stop(true, true);
                effect->SetEnabled(false);
            }
        }
        break;
    case VisibilityState::Visible:
        break;
    }
}

void InGameScreen_Buttons::Subscribe() {
    // The labels have their own flag because they stay subscribed through the animation out. A
    // screen called back before it was fully hidden then adds only the other handlers again.
    if (!labelsSubscribed) {
        for (AnswerButtonComponents& answer : answerButtons) {
            if (Korvo::UI::LabelHelper* label = answer.buttonLabel.Get()) {
                label->onLabelDidRefresh.Add(this, &InGameScreen_Buttons::OnAnswerLabelRefreshed);
            }
        }
        labelsSubscribed = true;
    }
    if (subscribed) {
        return;
    }
    if (GameStates::InGameState* inGame = InGame()) {
        inGame->onQuizStateChanged.Add(this, &InGameScreen_Buttons::OnQuizStateChanged);
    }
    Quiz::OnQuestionTimerElapsed.Add(this, &InGameScreen_Buttons::OnQuestionTimerElapsed);
    Quiz::OnScoreIncreased.Add(this, &InGameScreen_Buttons::OnScoreIncreased);
    if (auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>()) {
        players->onPrimaryPlayerChanged.Add(this, &InGameScreen_Buttons::OnPrimaryPlayerChanged);
    }
    Korvo::Players::PlayerInput::OnAnyPlayerInputDeviceChanged.Add(this, &InGameScreen_Buttons::OnAnyPlayerInputDeviceChanged);
    if (answerKeys) {
        answerKeys->Enable();
        for (int i = 0; i < NumOfAnswers; ++i) {
            answerKeyTokens[i] = answerKeyActions[i]->performed.Add([this](const Engine::InputAction::CallbackContext& context) { OnAnswerKey(context); });
        }
    }
    subscribed = true;
}

// Undoes what Subscribe did apart from the label handlers. The flag makes a second call harmless,
// as when the screen is destroyed after it has animated out.
void InGameScreen_Buttons::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    if (GameStates::InGameState* inGame = InGame()) {
        inGame->onQuizStateChanged.Remove(this, &InGameScreen_Buttons::OnQuizStateChanged);
    }
    Quiz::OnQuestionTimerElapsed.Remove(this, &InGameScreen_Buttons::OnQuestionTimerElapsed);
    Quiz::OnScoreIncreased.Remove(this, &InGameScreen_Buttons::OnScoreIncreased);
    if (auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>()) {
        players->onPrimaryPlayerChanged.Remove(this, &InGameScreen_Buttons::OnPrimaryPlayerChanged);
    }
    Korvo::Players::PlayerInput::OnAnyPlayerInputDeviceChanged.Remove(this, &InGameScreen_Buttons::OnAnyPlayerInputDeviceChanged);
    if (answerKeys) {
        for (int i = 0; i < NumOfAnswers; ++i) {
            answerKeyActions[i]->performed.Remove(answerKeyTokens[i]);
        }
        answerKeys->Disable();
    }
    subscribed = false;
}

void InGameScreen_Buttons::OnQuizStateChanged(QuizState newState) {
    GameStates::InGameState* inGame = InGame();
    // Ignores a change that the in-game state doesn't confirm as current, so the buttons aren't
    // set up for a phase already past.
    if (inGame != nullptr && inGame->IsCurrentQuizState(newState)) {
        RefreshButtons(newState);
    }
}

void InGameScreen_Buttons::OnPrimaryPlayerChanged(std::shared_ptr<Korvo::Players::Player>, std::shared_ptr<Korvo::Players::Player>) {
    if (GameStates::InGameState* inGame = InGame()) {
        RefreshButtons(inGame->GetQuizState());
    }
}

void InGameScreen_Buttons::OnAnyPlayerInputDeviceChanged(Korvo::Players::Player& player, const Engine::InputDevicePtr&) {
    const auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
    GameStates::InGameState* inGame = InGame();
    // Only the primary player's device decides the key hints, button prompts and light bar, so
    // other players' changes are ignored.
    if (players != nullptr && players->PrimaryPlayer().get() == &player && inGame != nullptr) {
        RefreshButtons(inGame->GetQuizState());
    }
}

// RefreshButtons plays this sound only for a pick with a valid index, so running out of time has
// its own call.
void InGameScreen_Buttons::OnQuestionTimerElapsed() { PlaySound(wrongAnswerSFX.Get(), 0); }

// Gives the popup its starting number, which RefreshPointsPopup later drains to zero.
void InGameScreen_Buttons::OnScoreIncreased(std::int32_t points) { SetPoints(static_cast<float>(points)); }

// Prefers the device the primary player holds and falls back on the input system's active
// controller. The result may be null, which the callers read as no gamepad and no touchscreen.
Engine::InputDevicePtr InGameScreen_Buttons::PrimaryInputDevice() const {
    const auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
    if (players != nullptr && players->PrimaryPlayer() && players->PrimaryPlayer()->input->HasInputDevice()) {
        return players->PrimaryPlayer()->input->GetInputDevice();
    }
    const auto* input = Korvo::Systems::Get<Korvo::Input::InputSystem>();
    return input != nullptr ? input->GetActiveController() : nullptr;
}

// Sets the buttons, hints, light bar, sounds and effects for one phase. It runs on phase changes
// and also when the screen appears or the primary player or their device changes, so a phase can
// pass through here more than once.
void InGameScreen_Buttons::RefreshButtons(QuizState phase) {
    GameStates::InGameState* inGame = InGame();
    if (inGame == nullptr) {
        return;
    }
    const QuestionData& question = QuestionManager::GetCurrentQuestion();
    // A range over QuizState: a value inserted between these two would count as showing the
    // answer. The test for asking below depends on the order in the same way.
    const bool answerShows = phase >= QuizState::ShowingAnswer && phase <= QuizState::UnloadingQuestion;
    const bool answeredRight = inGame->WasLastQuestionAnsweredCorrectly();

    if (Engine::Image* background = answersBackground.Get()) {
        background->SetEnabled(!inGame->IsGlobeMode());
    }
    const Engine::InputDevicePtr device = PrimaryInputDevice();
    if (device && Korvo::Input::InputSystem::GetDeviceType(device.get()) == Korvo::Input::InputSystem::DeviceType::PlayStation) {
        device->SetLightBarColor(answerShows ? (answeredRight ? LightBarRight : LightBarWrong) : LightBarQuestion);
    }
    const bool usesGamepad = device && device->Class() == Engine::DeviceClass::Gamepad;
    const bool asking = phase >= QuizState::LoadingQuestion && phase <= QuizState::WaitingForUserResponse;
    RefreshKeyHints(phase == QuizState::ShowingQuestion || phase == QuizState::WaitingForUserResponse, device);

    for (int i = 0; i < NumOfAnswers; ++i) {
        AnswerButtonComponents& answer = answerButtons[i];
        const bool isChosen = i == inGame->lastSelectedIndex;
        const bool isRight = i == inGame->correctAnswerIndex;
        if (Engine::Animator* animator = answer.animator.Get()) {
            // All the buttons show while the question is asked; afterwards only the pick and the
            // right answer stay. With 2 picked and 0 right, 1 and 3 go; a right pick leaves just
            // one.
            animator->SetBool("isVisible", isChosen || isRight || asking);
        }
        Korvo::UI::KorvoButton* button = answer.button.Get();
        AnswerButton* face = answer.answerButton.Get();
        switch (phase) {
        case QuizState::ShowingQuestion:
            // The size check keeps a question with fewer answers than buttons from being read past
            // its end.
            if (Korvo::UI::LabelHelper* label = answer.buttonLabel.Get(); label != nullptr && i < static_cast<int>(question.answers.size())) {
                // The settings come before the key, so they are in place when the label takes its
                // new text. An answer without an icon of its own gets index -1.
                label->settings.spriteSheetName = question.answerIconsSpriteSheet.value_or("");
                label->settings.spriteSheetIconIndex =
                    i < static_cast<int>(question.answerIconsSpriteSheetIndexes.size()) ? question.answerIconsSpriteSheetIndexes[i] : -1;
                label->settings.performSpriteSheetIconReplacement = question.answerIconsSpriteSheet.has_value();
                label->settings.performButtonPromptReplacement = usesGamepad;
                label->SetLocalisationKey(question.answers[i]);
            }
            if (face != nullptr) {
                face->SetButtonType(ButtonType::ButtonBackgroundType::NeutralYellow);
                face->SetMark(AnswerButton::Mark::None);
            }
            // Update slides the bodies only while the answer shows, so the last question's slide
            // is undone here at once, both the position and its target.
            if (Engine::RectTransform* body = answer.body.Get()) {
                body->SetAnchoredPosition({0, 0});
            }
            revealOffsets[i] = {0, 0};
            // With no button chosen, PlacePointsPopup returns early and leaves the popup where it
            // is.
            popupButton = -1;
            break;
        case QuizState::WaitingForUserResponse:
            if (button != nullptr) {
                button->SetInteractable(true);
            }
            if (GridLayoutGroupAutoSizer* grid = answerGrid.Get()) {
                // Makes the grid link its navigation again on its next Update, now that the
                // buttons can be used. A pass made outside the in-game state will have left the
                // links alone.
                grid->isDirty = true;
            }
            break;
        case QuizState::ShowingAnswer:
            if (button != nullptr) {
                button->SetInteractable(false);
            }
            // The right answer shows green with its tick whether or not it was chosen; a wrong
            // pick red with its cross.
            if (face != nullptr && isRight) {
                face->SetButtonType(ButtonType::ButtonBackgroundType::Positive);
                face->SetMark(AnswerButton::Mark::Tick);
            } else if (face != nullptr && isChosen) {
                face->SetButtonType(ButtonType::ButtonBackgroundType::Negative);
                face->SetMark(AnswerButton::Mark::Cross);
            }
            break;
        default:
            break;
        }
    }
    if (phase == QuizState::ShowingAnswer) {
        // Called once after the loop, because the targets depend on all the buttons together and
        // not on one at a time.
        StartRevealSlide();
    }
    // The index is used on the array below, so a question that ended without a valid pick gets
    // neither the effects nor this sound.
    if (phase == QuizState::ShowingAnswer && inGame->lastSelectedIndex >= 0 && inGame->lastSelectedIndex < NumOfAnswers) {
        if (answeredRight) {
            ShowRightAnswerEffects(answerButtons[inGame->lastSelectedIndex]);
        } else {
            PlaySound(wrongAnswerSFX.Get(), 0);
        }
    }
    if (phase == QuizState::HidingQuestion || phase == QuizState::GameOver) {
        if (Engine::Animator* animator = pointsAnimator.Get()) {
            animator->SetBool("isVisible", false);
        }
    }
    if (Engine::ParticleSystem* effect = answerEffect.Get()) {
        effect->Stop(false);
    }
}

// Moves the celebration effects onto the chosen answer and starts the points popup. The argument
// must be an element of answerButtons, since its index is worked out from its address.
void InGameScreen_Buttons::ShowRightAnswerEffects(AnswerButtonComponents& chosen) {
    Engine::RectTransform* body = chosen.body.Get();
    if (body == nullptr) {
        return;
    }
    // The effects ride on the answer's face, which slides to the middle.
    for (Engine::ParticleSystem* effect : {answerEffect.Get(), tapEffect.Get(), sparkleLoopEffect.Get()}) {
        if (effect != nullptr) {
            effect->SetEnabled(true);
            effect->GetTransform().SetParent(body, false);
            // The cast is unchecked: each effect's object must carry a RectTransform. Zero puts
            // the effect at its anchor on the new parent.
            static_cast<Engine::RectTransform&>(effect->GetTransform()).SetAnchoredPosition({0, 0});
            effect->Play(false);
        }
    }
    PlaySound(rightAnswerSFX.Get(), 0);
    PlaySound(sparklesSFX.Get(), sparklesSFXDelayTime);

    GameStates::InGameState* inGame = InGame();
    // Practice gives the effects and sounds but no points popup.
    if (inGame == nullptr || inGame->isPracticeModeEnabled || pointsPopup.Get() == nullptr) {
        return;
    }
    popupButton = static_cast<int>(&chosen - answerButtons.data());
    PlacePointsPopup();
    // The rise in Update is timed from this moment.
    popupShownAt = Engine::Time::GameTime();
    if (Engine::Animator* animator = pointsAnimator.Get()) {
        animator->SetBool("isVisible", true);
    }
}

// Fits the popup to the chosen answer's body. Update calls it each frame while the answer shows,
// so the popup follows the body as it slides.
void InGameScreen_Buttons::PlacePointsPopup() {
    Engine::RectTransform* popup = pointsPopup.Get();
    Engine::RectTransform* body = popupButton >= 0 ? answerButtons[static_cast<std::size_t>(popupButton)].body.Get() : nullptr;
    if (popup == nullptr || body == nullptr) {
        return;
    }
    const auto corners = body->GetWorldCorners();
    const Engine::Rect screenRect = static_cast<Engine::RectTransform&>(GetTransform()).GetRect();
    const bool wide = screenRect.width > screenRect.height;
    // World corners include the canvas's scale, so lengths are divided by it to get canvas units:
    // 300 across at a scale of 0.5 is 600 units, and 0.6 of that makes a popup 360 wide. A scale
    // of zero is replaced by 1 to avoid dividing by it.
    const float canvasScale = GetTransform().LossyScale().x > 0 ? GetTransform().LossyScale().x : 1.0f;
    const float buttonWidth = (corners[2].x - corners[0].x) / canvasScale;
    // The rect stands on the button's bottom edge and reaches above its top, where the points rise.
    const float buttonHeight = (corners[1].y - corners[0].y) / canvasScale;
    popup->SetPosition({(corners[0].x + corners[2].x) / 2, corners[0].y, 0});
    popup->SetSizeDelta({buttonWidth * (wide ? 0.6f : 0.5f), buttonHeight});
}

// Works out where the shown answers' bodies must go; StepRevealSlide then moves them there. If one
// button is missing the method gives up and the earlier targets stand, since the middle needs all
// the centres.
void InGameScreen_Buttons::StartRevealSlide() {
    GameStates::InGameState* inGame = InGame();
    GridLayoutGroupAutoSizer* grid = answerGrid.Get();
    if (inGame == nullptr || grid == nullptr) {
        return;
    }
    std::array<Engine::Vector2, NumOfAnswers> centres{};
    std::array<bool, NumOfAnswers> shown{};
    for (int i = 0; i < NumOfAnswers; ++i) {
        Korvo::UI::KorvoButton* button = answerButtons[i].button.Get();
        if (button == nullptr) {
            return;
        }
        centres[i] = MiddleOf(static_cast<Engine::RectTransform&>(button->GetTransform()));
        shown[i] = i == inGame->lastSelectedIndex || i == inGame->correctAnswerIndex;
    }
    revealOffsets = RevealOffsets(centres, shown);
    const float scale = grid->GetTransform().LossyScale().x > 0 ? grid->GetTransform().LossyScale().x : 1.0f;
    for (Engine::Vector2& offset : revealOffsets) {
        // The offsets were measured in world space, but anchored positions are in canvas units. As
        // a body rests at (0, 0), its offset is also the position to reach.
        offset = {offset.x / scale, offset.y / scale};
    }
}

// Covers a share of the remaining distance each frame, so the slide slows as it arrives: with a
// step of 0.2 and 100 units to go it moves 20, then 16. Clamping to 1 keeps a long frame from
// overshooting.
void InGameScreen_Buttons::StepRevealSlide(float deltaTime) {
    const float step = std::clamp(deltaTime * RevealSlideSpeed, 0.0f, 1.0f);
    for (int i = 0; i < NumOfAnswers; ++i) {
        if (Engine::RectTransform* body = answerButtons[i].body.Get()) {
            const Engine::Vector2 at = body->AnchoredPosition();
            const Engine::Vector2 to = revealOffsets[i];
            if (at.x != to.x || at.y != to.y) {
                // Shrinking steps would never quite finish, so within a quarter of a unit on both
                // axes the body is put exactly on its target and is then left alone.
                const bool arrived = std::abs(to.x - at.x) < 0.25f && std::abs(to.y - at.y) < 0.25f;
                body->SetAnchoredPosition(arrived ? to : Engine::Vector2{at.x + (to.x - at.x) * step, at.y + (to.y - at.y) * step});
            }
        }
    }
}

void InGameScreen_Buttons::RefreshKeyHints(bool asking, const Engine::InputDevicePtr& device) {
    // A touchscreen has no keys; a controller shows its face buttons; anything else the digits.
    const bool touch = device && (device->Class() == Engine::DeviceClass::Touchscreen || device->Class() == Engine::DeviceClass::Pen);
    const bool pad = device && device->Class() == Engine::DeviceClass::Gamepad;
    for (int i = 0; i < NumOfAnswers; ++i) {
        Korvo::UI::LabelHelper* hint = answerButtons[i].keyHint.Get();
        if (hint == nullptr) {
            continue;
        }
        // Hides the whole key cap where there is one, otherwise just the label's own object.
        Engine::GameObject& object = answerButtons[i].keyCap.Get() != nullptr ? answerButtons[i].keyCap->GetGameObject() : hint->GetGameObject();
        object.SetActive(asking && !touch);
        if (Engine::Image* cap = answerButtons[i].keyCap.Get()) {
            // On a gamepad the button prompt stands alone, without the drawn key around it.
            cap->SetEnabled(!pad);
        }
        hint->settings.performButtonPromptReplacement = pad;
        // For a gamepad the text is the placeholder itself, which the label's prompt replacement
        // then turns into the button.
        const std::string text = pad ? hint->settings.buttonPromptStringToReplace : std::to_string(i + 1);
        // A label still set to localise must be given its text again even if the text matches.
        // Otherwise a refresh is enough, and it is needed because the replacement setting or the
        // device may have changed.
        if (hint->settings.unprocessedText != text || hint->settings.performLocalisation) {
            hint->SetLabelOriginalText(text);
        } else {
            hint->Refresh();
        }
    }
}

void InGameScreen_Buttons::OnAnswerLabelRefreshed(Korvo::UI::LabelHelper& label) { RemoveSwitchedOffPlaceholders(label); }

// The one gate for clicks and digit keys alike. The in-game state must be the current one, the
// quiz must be waiting and its timer not paused, so a press during the reveal or under another
// state does nothing.
void InGameScreen_Buttons::OnAnswerPressed(int index) {
    GameStates::InGameState* inGame = InGame();
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (!IsScreenInputAllowed() || inGame == nullptr || states == nullptr || states->CurrentGameState() != inGame ||
        inGame->GetQuizState() != QuizState::WaitingForUserResponse || Quiz::IsTimerPaused()) {
        return;
    }
    inGame->AnswerButtonPressed(index);
}

void InGameScreen_Buttons::OnAnswerKey(const Engine::InputAction::CallbackContext& context) {
    for (int i = 0; i < NumOfAnswers; ++i) {
        // The actions stand in the same order as the buttons, so the position of the matching
        // action is the answer's index.
        if (context.action == answerKeyActions[i]) {
            OnAnswerPressed(i);
            return;
        }
    }
}

// Stores the exact value but shows it rounded down, so the label reaches 0 as soon as less than
// one point is left. Negative values become 0.
void InGameScreen_Buttons::SetPoints(float value) {
    pointsValue = std::max(value, 0.0f);
    if (Korvo::UI::LabelHelper* label = pointsLabel.Get()) {
        // Appended piece by piece: GCC 12 at -O3 takes "+" + std::string(...) for an overlapping copy (-Wrestrict).
        std::string text = "+";
        text += NBSP;
        text += Korvo::Text::Formatting::FormatNumber(static_cast<std::int64_t>(std::floor(pointsValue)));
        label->SetLabelOriginalText(text);
    }
}

// Drains the popup's number once the footer's delay has run out, using the footer's own drain
// speed. It starts from the current value each frame, so the count slows as it nears zero.
void InGameScreen_Buttons::RefreshPointsPopup() {
    GameStates::InGameState* inGame = InGame();
    if (inGame == nullptr || !inGame->WasLastQuestionAnsweredCorrectly() || InGameScreen_Footer::ScoreRefreshDelayTime > 0 || pointsValue <= 0) {
        return;
    }
    const float drained = Korvo::Easings::Interpolate(pointsValue, 0.0f, Engine::Time::DeltaTime() * InGameScreen_Footer::ScoreDrainAnimSpeed,
                                                      Korvo::Easings::Functions::SineEaseOut);
    const auto shownBefore = static_cast<std::int64_t>(std::floor(pointsValue));
    pointsValue = std::max(drained, 0.0f);
    // Rebuilds the label only when the whole number changes: 12.8 to 12.3 leaves it alone, 12.3 to
    // 11.9 writes 11.
    if (static_cast<std::int64_t>(std::floor(pointsValue)) != shownBefore) {
        SetPoints(pointsValue);
    }
}

// Without animation the bar takes its fill and colour at once; with it, both close part of the gap
// each frame.
void InGameScreen_Buttons::RefreshCountdown(bool animate) {
    GameStates::InGameState* inGame = InGame();
    Engine::Image* fill = countdownFill.Get();
    if (inGame == nullptr || fill == nullptr) {
        return;
    }
    if (Engine::Animator* animator = countdownAnimator.Get()) {
        animator->GetGameObject().SetActive(Quiz::IsTimerEnabled());
        // Relies on the phases before ShowingAnswer having smaller values. Update still calls this
        // during the reveal, which is what hides the bar.
        animator->SetBool("isVisible", inGame->GetQuizState() < QuizState::ShowingAnswer);
    }
    const float remaining = Quiz::GetQuestionTimeRemaining01();
    const Engine::Color target = CountdownColour(remaining, Engine::Time::GameTime());
    if (!animate) {
        fill->SetFillAmount(remaining);
        fill->SetColor(target);
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    // A frame of 0.1 seconds closes 0.3 of the gap. From a third of a second upwards the clamp
    // lands the fill exactly on the time remaining.
    const float fillStep = std::clamp(dt * 3, 0.0f, 1.0f);
    fill->SetFillAmount(fill->FillAmount() + (remaining - fill->FillAmount()) * fillStep);
    fill->SetColor(Towards(fill->GetColor(), target, std::clamp(dt * 4, 0.0f, 1.0f)));
}

void InGameScreen_Buttons::Update() {
    Screen::Update();
    GameStates::InGameState* inGame = InGame();
    // Once the screen starts to animate out it is no longer subscribed, so the bar, slide and
    // popup stay as they were.
    if (!subscribed || inGame == nullptr) {
        return;
    }
    const QuizState phase = inGame->GetQuizState();
    if (phase == QuizState::WaitingForUserResponse || phase == QuizState::ShowingAnswer) {
        RefreshCountdown(true);
    }
    if (phase == QuizState::ShowingAnswer) {
        // The slide goes first, so the popup is placed on the body's position for this frame and
        // doesn't trail behind.
        StepRevealSlide(Engine::Time::DeltaTime());
        PlacePointsPopup();
        RefreshPointsPopup();
        // The points rise from the button, easing out.
        if (Korvo::UI::LabelHelper* label = pointsLabel.Get()) {
            const float t = std::clamp((Engine::Time::GameTime() - popupShownAt) / PointsRiseTime, 0.0f, 1.0f);
            // Cubic ease-out: halfway through the rise time the points have already covered 0.875
            // of the way.
            const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
            static_cast<Engine::RectTransform&>(label->GetTransform()).SetAnchoredPosition({0, PointsRiseStart + PointsRise * eased});
        }
    }
}

} // namespace Zemlo::UI
