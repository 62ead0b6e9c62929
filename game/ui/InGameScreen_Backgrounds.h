#pragma once
// InGameScreen_Backgrounds: the backdrop of the back end: the night gradient, the drifting map
// and the mode's own picture, with the tints that follow play (a focus while a question waits,
// green or red while its answer shows) and the dark shade of the results. For the globe it
// shows only while the back end loads: during play the Earth is the background.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "framework/ui/Screen.h"
#include "game/states/QuizState.h"

namespace Korvo {
class GameState;
}

namespace Zemlo::UI {

class InGameScreen_Backgrounds : public Korvo::UI::Screen {
public:
    // The animator with "isDark", "isQuestionFocus", "IsCorrectAnswer" and "IsWrongAnswer".
    Engine::Ref<Engine::Animator> background;
    Engine::Ref<Engine::Image> picture;
    // The loading spinner's animator ("isVisible").
    Engine::Ref<Engine::Animator> progressIcon;
    // The picture of each mode's identifier, "regions" for the regional modes and "frontend".
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> pictures;

protected:
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    bool GetIsCurrentlyForcedVisible() const override;

private:
    void Subscribe();
    void Unsubscribe();
    void ChoosePicture();
    void ClearTints();
    void OnGameStateDidChange(Korvo::GameState* state);
    void OnQuizStateChanged(QuizState newState);

    bool subscribed = false;
};

} // namespace Zemlo::UI
