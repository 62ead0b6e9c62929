#pragma once
// PostGameScreenBonusContainer: one bonus row of the post-game screen: its reveal animator, its
// background (tinted by whether the bonus was earned) and its label, whose "{1}" icon is a tick
// or a cross and whose "{2}" the screen fills with the bonus's points.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "framework/ui/LabelHelper.h"

namespace Zemlo::UI {

class PostGameScreenBonusContainer : public Engine::Behaviour {
public:
    // The label's icons in its sprite sheet.
    static constexpr int CompletedIconIndex = 5;
    static constexpr int NotCompletedIconIndex = 4;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Korvo::UI::LabelHelper> label;
    Engine::Color completedColour;
    Engine::Color notCompletedColour;

    // Colours the row and picks its icon by `isCompleted`, and hides it at once.
    void Setup(bool isCompleted);
    void SetVisible(bool isVisible);
    bool IsVisible() const;

protected:
    void Awake() override;

private:
    static inline int isVisibleHash = 0;
};

} // namespace Zemlo::UI
