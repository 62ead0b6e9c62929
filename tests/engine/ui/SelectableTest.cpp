/*
 * Checks how buttons and toggles turn pointer, selection, submit and move events into a visual
 * state, a tint, listener calls and requests to change the selection. The tests build widgets
 * under one root object and call the event handlers on them directly; a handler that wants the
 * selection moved writes that wish into the event data, and the event-system test passes it on to
 * an EventSystem. Results of a handler or setter are mostly read back at once, while fades,
 * canvas-group changes and animator triggers need Step to run frames first. The toggle tests share
 * the same root and pointer and log what the listeners hear, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Button;
using Engine::GameObject;
using Engine::MoveDirection;
using Engine::NavigationMode;
using Engine::SelectionState;

// A button with an image at `position` (canvas units) under one root.
Button& MakeButton(Engine::Transform& parent, const std::string& name, Engine::Vector2 position) {
    GameObject& object = GameObject::CreateUI(name, parent);
    static_cast<Engine::RectTransform&>(object.GetTransform()).SetAnchoredPosition(position);
    // The image goes on before the button: the tests use targetGraphic without assigning it, so
    // the button has to have found its graphic by itself.
    object.AddComponent<Engine::Image>();
    Button& button = object.AddComponent<Button>();
    // With no fade a tint is complete as soon as the state changes, so tests can compare it
    // exactly without stepping. Tests about fading set their own duration afterwards.
    button.colors.fadeDuration = 0;
    return button;
}

class SelectableTest : public EngineTest {
protected:
    GameObject& root = GameObject::CreateUI("Root");
    // Left at its default button, which has to count as a left click for the click tests to work.
    // Handlers write into it too, so a test that needs untouched event data makes its own.
    Engine::PointerEventData pointer;
};

TEST_F(SelectableTest, PointerAndSelectionGiveTheVisualStateAndItsTint) {
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    const Engine::ColorBlock& c = button.colors;
    Engine::Graphic& graphic = *button.targetGraphic;
    Engine::BaseEventData selection;
    struct Case {
        const char* name;
        std::function<void()> act;
        SelectionState state;
        Engine::Color tint;
    };
    // The cases are steps of one sequence, each acting on what the earlier ones left behind, so
    // their order matters. "released" gives Highlighted because the pointer is still over the
    // button, and "selected" then wins over that highlight. Once the pointer has gone, the
    // selection alone still holds the state, until the deselect brings it back to Normal.
    const std::vector<Case> cases = {
        {"at rest", [] {}, SelectionState::Normal, c.normalColor},
        {"pointer over", [&] { button.OnPointerEnter(pointer); }, SelectionState::Highlighted, c.highlightedColor},
        {"pressed", [&] { button.OnPointerDown(pointer); }, SelectionState::Pressed, c.pressedColor},
        {"released", [&] { button.OnPointerUp(pointer); }, SelectionState::Highlighted, c.highlightedColor},
        {"selected", [&] { button.OnSelect(selection); }, SelectionState::Selected, c.selectedColor},
        {"pointer gone, still selected", [&] { button.OnPointerExit(pointer); }, SelectionState::Selected, c.selectedColor},
        {"deselected", [&] { button.OnDeselect(selection); }, SelectionState::Normal, c.normalColor},
        {"not interactable", [&] { button.SetInteractable(false); }, SelectionState::Disabled, c.disabledColor},
        {"interactable again", [&] { button.SetInteractable(true); }, SelectionState::Normal, c.normalColor},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.act();
        EXPECT_EQ(button.CurrentSelectionState(), k.state);
        EXPECT_EQ(graphic.GetCanvasTint(), k.tint);
    }
}

TEST_F(SelectableTest, ATintFadesOverItsDurationOfRealTime) {
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    button.colors.fadeDuration = 4 * Frame;
    button.colors.highlightedColor = {0, 0, 0, 1};
    // The fade starts here, from the normal colour towards black. After 2 of its 4 frames red is
    // halfway from 1 to 0, hence 0.5; after 4 it has to be exactly the target, with no remainder.
    button.OnPointerEnter(pointer);
    Step(2);
    EXPECT_NEAR(button.targetGraphic->GetCanvasTint().r, 0.5f, 1e-5f);
    Step(2);
    EXPECT_EQ(button.targetGraphic->GetCanvasTint(), (Engine::Color{0, 0, 0, 1}));
}

TEST_F(SelectableTest, ACanvasGroupThatIsNotInteractableDisablesTheSelectablesBelowIt) {
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    group.SetInteractable(false);
    // The group's change is looked at after a frame has run, as in the rest of this test.
    Step();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The handlers are called directly, with no event system in between to hold them back, so the
    // button itself has to refuse both the click and the submit.
    button.OnPointerClick(pointer);
    Engine::BaseEventData submit;
    button.OnSubmit(submit);
    EXPECT_EQ(clicks, 0);
    // The group's own flag stays false here; switching the component off is enough to lift its
    // effect on the button.
    group.SetEnabled(false);
    Step();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(button.targetGraphic->GetCanvasTint(), button.colors.normalColor);

    // The flag is still false from above, so enabling the group disables the button again. The
    // three frames leave nothing else changing when the flag is flipped next, so that flip has to
    // be noticed by itself.
    group.SetEnabled(true);
    Step(3);
    EXPECT_EQ(button.targetGraphic->GetCanvasTint(), button.colors.disabledColor);
    group.SetInteractable(true); // after still frames, the group's flag alone
    Step();
    EXPECT_EQ(button.targetGraphic->GetCanvasTint(), button.colors.normalColor);
}

TEST_F(SelectableTest, AButtonClicksOnALeftClickOrASubmitAndASubmitShowsThePressForAMoment) {
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    std::vector<std::string> heard;
    button.onClick.Add([&] { heard.push_back("first"); });
    button.onClick.Add([&] { heard.push_back("second"); });
    button.OnPointerClick(pointer);
    // The right click must add nothing: after both clicks the list still holds one call of each
    // listener, in the order they were added.
    pointer.button = Engine::PointerButton::Right;
    button.OnPointerClick(pointer);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    // A submit has no release after it, so the button must leave the pressed look unaided. The
    // fade is given a length of 2 frames for this, and 4 frames later the tint has to be back to
    // normal.
    button.colors.fadeDuration = 2 * Frame;
    Engine::BaseEventData submit;
    button.OnSubmit(submit);
    // The submit calls both listeners before it returns, with no frame in between: 2 calls from
    // the left click plus 2 make 4.
    EXPECT_EQ(heard.size(), 4u);
    Step(4);
    EXPECT_EQ(button.targetGraphic->GetCanvasTint(), button.colors.normalColor);
}

TEST_F(SelectableTest, APressAsksToSelectTheSelectableUnlessItHasNoNavigation) {
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    button.OnPointerDown(pointer);
    // No event system exists in this test: the press merely records in the event data which object
    // it would like selected.
    EXPECT_TRUE(pointer.selectionRequested);
    EXPECT_EQ(pointer.requestedSelection.Get(), &button.GetGameObject());

    // Fresh event data, since `pointer` still carries the request of the first press and would
    // hide a missing one here.
    Engine::PointerEventData other;
    button.SetNavigation({NavigationMode::None, {}, {}, {}, {}});
    button.OnPointerDown(other);
    EXPECT_FALSE(other.selectionRequested);
}

TEST_F(SelectableTest, ExplicitNavigationMovesToTheNamedNeighboursAndAutomaticToTheNearestOneThatWay) {
    // A 2 × 2 grid: a b over c d, 200 apart, and e far to the right of b.
    Button& a = MakeButton(root.GetTransform(), "a", {0, 200});
    Button& b = MakeButton(root.GetTransform(), "b", {200, 200});
    Button& c = MakeButton(root.GetTransform(), "c", {0, 0});
    Button& d = MakeButton(root.GetTransform(), "d", {200, 0});
    // 20 lower than the top row, so moves between b and e must accept a target slightly off the
    // axis.
    Button& e = MakeButton(root.GetTransform(), "e", {900, 180});
    struct Case {
        Button* from;
        MoveDirection direction;
        Button* expected;
    };
    // Expected neighbours follow from the offsets. From e going left, b lies at (-700, 20) and d
    // at (-700, -180), so b is nearer. From a going right, b is 200 away, ahead of d on the
    // diagonal and e at 900.
    const std::vector<Case> automatic = {
        {&a, MoveDirection::Right, &b}, {&a, MoveDirection::Down, &c}, {&a, MoveDirection::Up, nullptr},
        {&a, MoveDirection::Left, nullptr}, {&d, MoveDirection::Up, &b}, {&d, MoveDirection::Left, &c},
        {&b, MoveDirection::Right, &e}, {&e, MoveDirection::Left, &b},
    };
    for (const Case& k : automatic) {
        SCOPED_TRACE(k.from->GetGameObject().Name() + " " + std::to_string(static_cast<int>(k.direction)));
        // New event data for each case, so a request from the case before can't pass for this
        // one's.
        Engine::AxisEventData move;
        move.moveDir = k.direction;
        k.from->OnMove(move);
        // With no neighbour that way, the move must leave the request unset, which differs from
        // asking for an empty selection.
        EXPECT_EQ(move.selectionRequested, k.expected != nullptr);
        EXPECT_EQ(move.requestedSelection.Get(), k.expected ? &k.expected->GetGameObject() : nullptr);
    }

    // Explicit: only the named neighbours, even where automatic would find another.
    a.SetNavigation({NavigationMode::Explicit, {}, &d, {}, &e});
    // The navigation value lists the mode, then up, down, left and right. Down gives d although c
    // is straight below, and right gives e although b is closer.
    EXPECT_EQ(a.FindSelectableOnDown(), &d);
    EXPECT_EQ(a.FindSelectableOnRight(), &e);
    // An entry left empty means no neighbour.
    EXPECT_EQ(a.FindSelectableOnUp(), nullptr);
    EXPECT_EQ(a.FindSelectableOnLeft(), nullptr);
    // A disabled or non-interactable selectable is skipped by automatic navigation.
    b.SetInteractable(false);
    // a can still be reached from others: its explicit navigation governs the moves that leave it,
    // not those that arrive.
    EXPECT_EQ(c.FindSelectableOnUp(), &a);
    // With b out, a at (-200, 200) from d is nearer than e at (700, 180), so the diagonal one is
    // taken.
    EXPECT_EQ(d.FindSelectableOnUp(), &a);
    a.SetEnabled(false);
    // With a and b both out, e is the one candidate left above c. At (900, 180) it lies far more
    // to the right than up, and is still accepted.
    EXPECT_EQ(c.FindSelectableOnUp(), &e);
    EXPECT_EQ(c.FindSelectableOnRight(), &d);
    // None: no neighbours.
    c.SetNavigation({NavigationMode::None, {}, {}, {}, {}});
    // d was found to the right a moment ago, so the null comes from the mode and not from a lack
    // of candidates.
    EXPECT_EQ(c.FindSelectableOnRight(), nullptr);
}

TEST_F(SelectableTest, TheAnimationTransitionSetsTheStatesTriggerOnTheAnimator) {
    // Both transitions start from Any, so a trigger works whatever state is current. There is
    // deliberately no "Pressed" parameter, for the last part of the test.
    auto controller = ReadController(R"({ "type": "Engine.AnimatorController",
        "parameters": [ { "name": "Normal", "type": "Trigger" }, { "name": "Highlighted", "type": "Trigger" } ],
        "layers": [ { "name": "Base", "states": [ { "name": "Normal" }, { "name": "Highlighted" } ],
          "transitions": [ { "from": "Any", "to": "Highlighted", "conditions": [ { "parameter": "Highlighted" } ] },
                           { "from": "Any", "to": "Normal", "conditions": [ { "parameter": "Normal" } ] } ] } ] })");
    Button& button = MakeButton(root.GetTransform(), "Play", {0, 0});
    auto& animator = button.GetGameObject().AddComponent<Engine::Animator>();
    animator.SetController(controller.get());
    button.transition = Engine::SelectableTransition::Animation;
    button.OnPointerEnter(pointer);
    // The handler just sets the trigger; the animator takes the transition when a frame runs.
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Highlighted"));
    button.OnPointerExit(pointer);
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Normal"));
    button.OnPointerDown(pointer); // no "Pressed" trigger: nothing to set, nothing logged as an error
    Step();
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectableTest, AnEventSystemMovesItsSelectionWhereTheSelectablesAskAndTheyShowIt) {
    Button& left = MakeButton(root.GetTransform(), "Left", {0, 0});
    Button& right = MakeButton(root.GetTransform(), "Right", {200, 0});
    auto& events = GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    // OnSelect isn't called by the test: setting the selection has to notify the button, which
    // then shows Selected.
    events.SetSelectedGameObject(&left.GetGameObject());
    EXPECT_EQ(left.CurrentSelectionState(), SelectionState::Selected);

    Engine::AxisEventData move;
    move.moveDir = MoveDirection::Right;
    // Two stages: OnMove writes the wanted neighbour into the event data, then
    // ApplySelectionRequest carries it out, deselecting the old object and selecting the new one.
    left.OnMove(move);
    events.ApplySelectionRequest(move);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &right.GetGameObject());
    EXPECT_EQ(left.CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(right.CurrentSelectionState(), SelectionState::Selected);

    Engine::PointerEventData press; // a press selects what it pressed
    left.OnPointerDown(press);
    events.ApplySelectionRequest(press);
    left.OnPointerUp(press);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &left.GetGameObject());
    EXPECT_TRUE(errors.empty());
}

// Adds toggles to the button fixture. Its listeners write to one shared list, so the order of
// notices between different toggles can be checked as well.
class ToggleTest : public SelectableTest {
protected:
    Engine::Toggle& MakeToggle(const std::string& name, Engine::ToggleGroup* group) {
        GameObject& object = GameObject::CreateUI(name, root.GetTransform());
        GameObject& check = GameObject::CreateUI(name + "Check", object.GetTransform());
        auto& toggle = object.AddComponent<Engine::Toggle>();
        toggle.graphic = check.AddComponent<Engine::Image>();
        // The group is joined before the listener is added, so nothing that joining might change
        // gets into `heard`.
        toggle.SetGroup(group);
        toggle.onValueChanged.Add([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    std::vector<std::string> heard;
};

TEST_F(ToggleTest, AClickOrSubmitFlipsTheValueShowingTheCheckMarkAndTellingTheListeners) {
    Engine::Toggle& toggle = MakeToggle("sound", nullptr);
    // No value has been set yet; after a frame the check mark has to agree with the initial off.
    Step();
    EXPECT_FALSE(toggle.graphic->IsEnabled());
    toggle.OnPointerClick(pointer);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.graphic->IsEnabled());
    Engine::BaseEventData submit;
    toggle.OnSubmit(submit);
    EXPECT_FALSE(toggle.IsOn());
    // Turns the toggle on silently, so the next call finds the value already there. Neither adds
    // an entry, and the list ends with the two notices from the click and the submit.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true); // no change: no notice
    EXPECT_EQ(heard, (std::vector<std::string>{"sound on", "sound off"}));
    toggle.SetInteractable(false);
    toggle.OnPointerClick(pointer);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleTest, AGroupKeepsOneToggleOnUnlessItAllowsSwitchingOff) {
    auto& group = root.AddComponent<Engine::ToggleGroup>();
    Engine::Toggle& easy = MakeToggle("easy", &group);
    Engine::Toggle& hard = MakeToggle("hard", &group);
    easy.SetIsOn(true);
    hard.OnPointerClick(pointer);
    EXPECT_FALSE(easy.IsOn());
    EXPECT_TRUE(hard.IsOn());
    EXPECT_FALSE(easy.graphic->IsEnabled());
    hard.OnPointerClick(pointer); // the only one on stays on
    EXPECT_TRUE(hard.IsOn());
    // The toggle that loses its place reports before the one that takes it. The second click on
    // "hard" changed nothing and so left no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"easy on", "easy off", "hard on"}));

    group.allowSwitchOff = true;
    hard.OnPointerClick(pointer);
    EXPECT_FALSE(group.AnyTogglesOn());

    easy.SetIsOn(true);
    // Turning everything off from code must work even while the group forbids a user to switch the
    // last one off, and the group's flag must come out of it unchanged.
    group.allowSwitchOff = false;
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(easy.IsOn());
    EXPECT_FALSE(group.allowSwitchOff);
}

} // namespace
} // namespace EngineTests
