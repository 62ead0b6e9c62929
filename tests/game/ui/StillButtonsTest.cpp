// The focus ring and a button's motion skip the frames in which nothing changed, yet follow a
// selection, a pointer or a canvas group that changes after any number of still frames.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonMotion.h"
#include "game/ui/FocusRing.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using EngineTests::Frame;

class StillButtonsTest : public EngineTests::EngineTest {
protected:
    StillButtonsTest() {
        Engine::GameObject& object = Engine::GameObject::CreateUI("Card", panel.GetTransform());
        face = &static_cast<Engine::RectTransform&>(Engine::GameObject::CreateUI("Face", object.GetTransform()).GetTransform());
        object.AddComponent<Engine::Image>();
        button = &object.AddComponent<Engine::Button>();
        button->colors.fadeDuration = 0;
        motion = &object.AddComponent<Zemlo::UI::ButtonMotion>();
        motion->lift = 4;
        Engine::GameObject& ringObject = Engine::GameObject::CreateUI("Ring", object.GetTransform());
        ring = &ringObject.AddComponent<Engine::Image>();
        ring->SetColor({1, 1, 1, 0});
        ringObject.AddComponent<Zemlo::UI::FocusRing>().control = button;
        Step(2);
    }

    Engine::GameObject& panel = Engine::GameObject::CreateUI("Panel");
    Engine::RectTransform* face = nullptr;
    Engine::Button* button = nullptr;
    Zemlo::UI::ButtonMotion* motion = nullptr;
    Engine::Image* ring = nullptr;
    Engine::PointerEventData pointer;
    Engine::BaseEventData selection;
};

TEST_F(StillButtonsTest, AChangeAfterStillFramesIsFollowed) {
    Engine::CanvasGroup& group = panel.AddComponent<Engine::CanvasGroup>();
    struct Case {
        const char* name;
        std::function<void()> act;
        float offset;    // the face's lift once the motion has eased
        float ringAlpha; // the ring's opacity once it has come to rest
    };
    const std::vector<Case> cases = {
        {"at rest", [] {}, 0, 0},
        {"pointer over", [&] { button->OnPointerEnter(pointer); }, 4, 0},
        {"pointer gone", [&] { button->OnPointerExit(pointer); }, 0, 0},
        {"selected", [&] { button->OnSelect(selection); }, 4, 1},
        {"a canvas group above takes input away", [&] { group.SetInteractable(false); }, 0, 0},
        {"and gives it back", [&] { group.SetInteractable(true); }, 4, 1},
        {"pressed while selected", [&] { button->OnPointerDown(pointer); }, -3, 1},
        {"deselected while pressed", [&] { button->OnDeselect(selection); }, -3, 0},
        {"released", [&] { button->OnPointerUp(pointer); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step(30); // still frames before the change
        c.act();
        Step(1);
        Step(1, Zemlo::UI::FocusRing::RestAfterSeconds); // one long frame: the ring at rest, the motion done
        Step(2);
        EXPECT_FLOAT_EQ(motion->Offset(), c.offset);
        EXPECT_FLOAT_EQ(face->AnchoredPosition().y, c.offset);
        EXPECT_FLOAT_EQ(ring->GetColor().a, c.ringAlpha);
    }
}

} // namespace
