#pragma once
// ReviewScreen: the questions missed in the game just finished, one card each in a scrolled
// list: the question's picture (a flag, a photograph, a map) or text, the player's choice (red,
// with a cross) or that the time ran out, the right answer (green, with a tick) and, for a
// country, its capital and continent. The list scrolls by drag, mouse wheel and the Up and Down
// keys (or stick); Back (and Escape) returns to the results, "Practise these" starts a practice
// session of those questions.

#include <cstddef>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/KorvoButton.h"
#include "game/quiz/MissedQuestion.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class ReviewScreen : public ZemloScreen {
public:
    // Content units per second that a held Up or Down key scrolls.
    static constexpr float KeyScrollSpeed = 900.0f;
    // The gap between cards.
    static constexpr float RowSpacing = 16.0f;

    // Puts a card showing `missed` under `list` (the scrolled content) and returns it, its height
    // as its size's; it is stretched across the list. Set by the layout.
    std::function<Engine::GameObject&(Engine::Transform& list, const MissedQuestion& missed)> makeRow;
    Engine::Ref<Engine::ScrollRect> scrollArea;
    // The scrolled content, anchored to the top of the scroll area's viewport.
    Engine::Ref<Engine::RectTransform> list;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;
    Engine::Ref<Korvo::UI::KorvoButton> practiseButton;

    // The cards shown, in list order.
    std::size_t RowCount() const;
    Engine::GameObject* Row(std::size_t index) const;
    // How far the list is scrolled down, in content units (0 at the top).
    float ScrollOffset() const;

    void BackButtonPressed();
    void PractiseButtonPressed();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    void OnScreenUpdate() override;

private:
    // Builds a card for each question of the review state, from the top.
    void BuildRows();
    // The Up/Down direction held on any UI event system's map: 1 up, -1 down, 0 none.
    static float HeldVerticalDirection();
};

} // namespace Zemlo::UI
