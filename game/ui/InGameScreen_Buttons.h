#pragma once
// InGameScreen_Buttons: the four answers, the countdown bar above them and the points that fly
// up from a right answer. It shows while a question is on screen (from ShowingQuestion to
// ShowingAnswer), takes the question's answers when it appears, lets the player choose while it
// waits (a tap or click, the keys 1 to 4, a controller's face buttons), then marks the choice
// right or wrong with its faces, sounds and sparkles, keeps only the chosen and the right answer
// up (slid together to the middle of the grid: the right one green with its tick, the wrong
// pick red with its cross), and sets a DualShock's light bar to the outcome. While a question
// waits each answer shows the key that picks it: 1 to 4 on a keyboard, the face button's glyph
// on a controller, nothing on a touchscreen.
//
// It acts on a phase notification only while that phase is the in-game state's latest: a phase
// raised from inside another's notification makes the outer one stale.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/audio/SFXConfig.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/states/QuizState.h"
#include "game/ui/AnswerButton.h"
#include "game/ui/GridLayoutGroupAutoSizer.h"
#include "game/ui/ZemloScreen.h"

namespace GameStates {
class InGameState;
}

namespace Korvo::Players {
class Player;
}

namespace Zemlo::UI {

class InGameScreen_Buttons : public ZemloScreen {
public:
    struct AnswerButtonComponents {
        Engine::Ref<Korvo::UI::KorvoButton> button;
        Engine::Ref<AnswerButton> answerButton;
        Engine::Ref<Korvo::UI::LabelHelper> buttonLabel;
        Engine::Ref<Engine::Animator> animator; // "isVisible"
        // The visible part inside the grid's cell, which slides to the middle on the reveal.
        Engine::Ref<Engine::RectTransform> body;
        // The key that answers: its digit on the key cap, or the controller's glyph ("{0}").
        Engine::Ref<Korvo::UI::LabelHelper> keyHint;
        Engine::Ref<Engine::Image> keyCap;
    };

    static constexpr int NumOfAnswers = 4;
    // The light bar's colours: while a question is asked, after a right and after a wrong answer.
    static constexpr Engine::Color LightBarQuestion{0, 0, 1, 1};
    static constexpr Engine::Color LightBarRight{0, 1, 0, 1};
    static constexpr Engine::Color LightBarWrong{1, 0, 0, 1};

    std::array<AnswerButtonComponents, NumOfAnswers> answerButtons;
    // Links the answers' navigation again whenever a question starts waiting, when the controls
    // around them (the footer's) take input.
    Engine::Ref<GridLayoutGroupAutoSizer> answerGrid;
    // The panel behind the answers; off for the globe, which shows through.
    Engine::Ref<Engine::Image> answersBackground;
    Engine::Ref<Engine::Image> countdownFill;
    Engine::Ref<Engine::Animator> countdownAnimator; // "isVisible"
    Engine::Ref<Engine::RectTransform> pointsPopup;
    Engine::Ref<Korvo::UI::LabelHelper> pointsLabel;
    Engine::Ref<Engine::Animator> pointsAnimator; // "isVisible"
    Engine::Ref<Engine::ParticleSystem> answerEffect;
    Engine::Ref<Engine::ParticleSystem> tapEffect;
    Engine::Ref<Engine::ParticleSystem> sparkleLoopEffect;
    Engine::Ref<Korvo::Audio::SFXConfig> rightAnswerSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> wrongAnswerSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> sparklesSFX;
    float sparklesSFXDelayTime = 0.2f;
    // The points' centre starts this far above the answer's top edge and rises this much more.
    static constexpr float PointsRiseStart = 40;
    static constexpr float PointsRise = 40;
    static constexpr float PointsRiseTime = 0.6f;

    // The bar's colour for `remaining01` of the countdown left at engine time `time`: the warning
    // amber, pulsing in brightness, at or below the low warning; the accent while most of it is
    // left; white between.
    static Engine::Color CountdownColour(float remaining01, float time);
    // Where the answers still shown slide to on the reveal, as offsets from their cells (in the
    // grid's units): `centres` are the four cells' middles; the ones `shown` close up into one
    // column in the middle of the grid, in their order, on the middle rows.
    static std::array<Engine::Vector2, NumOfAnswers> RevealOffsets(const std::array<Engine::Vector2, NumOfAnswers>& centres,
                                                                   const std::array<bool, NumOfAnswers>& shown);
    // How fast the reveal's slide closes the distance left (per second).
    static constexpr float RevealSlideSpeed = 12;

    // The points on the pop-up now, before rounding.
    float PointsPopupValue() const { return pointsValue; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    bool GetIsCurrentlyForcedVisible() const override;

private:
    GameStates::InGameState* InGame() const;
    void Subscribe();
    void Unsubscribe();
    void OnQuizStateChanged(QuizState newState);
    void OnQuestionTimerElapsed();
    void OnScoreIncreased(std::int32_t points);
    void OnPrimaryPlayerChanged(std::shared_ptr<Korvo::Players::Player> player, std::shared_ptr<Korvo::Players::Player> previous);
    void OnAnyPlayerInputDeviceChanged(Korvo::Players::Player& player, const Engine::InputDevicePtr& device);
    void OnAnswerLabelRefreshed(Korvo::UI::LabelHelper& label);
    void OnAnswerPressed(int index);
    void OnAnswerKey(const Engine::InputAction::CallbackContext& context);
    void RefreshButtons(QuizState phase);
    void ShowRightAnswerEffects(AnswerButtonComponents& chosen);
    void RefreshCountdown(bool animate);
    void RefreshPointsPopup();
    void SetPoints(float value);
    void RefreshKeyHints(bool asking, const Engine::InputDevicePtr& device);
    void StartRevealSlide();
    void StepRevealSlide(float deltaTime);
    void PlacePointsPopup();
    Engine::InputDevicePtr PrimaryInputDevice() const;

    bool subscribed = false;
    bool labelsSubscribed = false;
    float pointsValue = 0;
    float popupShownAt = 0;
    // The answer the points rise from, -1 when none.
    int popupButton = -1;
    std::array<Engine::Vector2, NumOfAnswers> revealOffsets{};
    // The keys 1 to 4, listened to while subscribed.
    std::unique_ptr<Engine::InputActionMap> answerKeys;
    std::array<Engine::InputAction*, NumOfAnswers> answerKeyActions{};
    std::array<Engine::EventToken, NumOfAnswers> answerKeyTokens;
    std::array<Engine::EventToken, NumOfAnswers> clickTokens;
};

} // namespace Zemlo::UI
