#pragma once
// InGameScreen_Prompt: the question: the question counter, the mode's prompt ("Which country has
// this flag?"), the question's own title and its picture. People show in a detail layout (title,
// portrait, extra information); every other mode in the plain layout, whose picture is a strip
// flag in the capitals and flags modes and an ordinary image elsewhere. It shows while a
// question is on screen (from ShowingQuestion to ShowingAnswer) and acts on a phase
// notification only while that phase is the in-game state's latest.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "framework/ui/LabelHelper.h"
#include "framework/ui/Screen.h"
#include "game/states/QuizState.h"
#include "game/ui/FlagImage.h"

namespace GameStates {
class InGameState;
}

namespace Zemlo::UI {

class InGameScreen_Prompt : public Korvo::UI::Screen {
public:
    // Tints the glow behind the panel ("isQuestionFocus", "IsCorrectAnswer", "IsWrongAnswer").
    Engine::Ref<Engine::Animator> stageAnimator;
    Engine::Ref<Korvo::UI::LabelHelper> questionCountLabel;
    Engine::Ref<Korvo::UI::LabelHelper> promptLabel;
    // The plain layout.
    Engine::Ref<Engine::RectTransform> plainContainer;
    Engine::Ref<Korvo::UI::LabelHelper> titleLabel;
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<FlagImage> flagPicture;
    // The detail layout of the people mode.
    Engine::Ref<Engine::RectTransform> detailContainer;
    Engine::Ref<Korvo::UI::LabelHelper> detailTitleLabel;
    Engine::Ref<Engine::Image> detailPicture;
    Engine::Ref<Korvo::UI::LabelHelper> extraInfoLabel;
    // The plain layout's picture (and flag) rect, beside a title and without one.
    struct PictureRect {
        Engine::Vector2 sizeDelta;
        Engine::Vector2 position;
    };
    PictureRect pictureWithTitle;
    PictureRect pictureAlone;

    // "7 / 25" with no-break spaces around the slash.
    static std::string QuestionCountText(int questionNumber, int numOfQuestions);

    // The layout for the in-game state's mode, the pictures emptied.
    void ChooseLayout();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool GetIsCurrentlyForcedVisible() const override;
    void OnScreenLoaded() override { ChooseLayout(); }

private:
    GameStates::InGameState* InGame() const;
    void OnQuizStateChanged(QuizState newState);
    void OnTitleRefreshed(Korvo::UI::LabelHelper& label);
    void ShowQuestion();
    void ClearPicture();
    void SetTints(QuizState phase);

    bool subscribed = false;
    bool detailLayout = false;
    bool flagLayout = false;
};

} // namespace Zemlo::UI
