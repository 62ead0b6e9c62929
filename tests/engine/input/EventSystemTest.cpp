#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/EventSystem.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/UIInputModule.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::InputActionType;
using Engine::InputDevicePtr;
using Engine::UIInput;

// Writes every UI event it takes as "object.Event"; may ask for its object to be selected when
// pressed, or for a neighbour on a move.
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IScrollHandler,
                 public Engine::ISelectHandler,
                 public Engine::IDeselectHandler,
                 public Engine::IMoveHandler,
                 public Engine::ISubmitHandler,
                 public Engine::ICancelHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log(&log) {}

    bool selectOnPress = false;
    GameObject* moveTarget = nullptr;
    std::function<void()> onSelect;

    void OnPointerEnter(Engine::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(Engine::PointerEventData& data) override {
        Write("Down");
        if (selectOnPress) {
            data.RequestSelection(&GetGameObject());
        }
    }
    void OnPointerUp(Engine::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(Engine::PointerEventData& data) override { Write("Click" + std::to_string(data.clickCount)); }
    void OnBeginDrag(Engine::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(Engine::PointerEventData& data) override {
        Write("Drag " + std::to_string(static_cast<int>(data.position.x)));
    }
    void OnEndDrag(Engine::PointerEventData&) override { Write("EndDrag"); }
    void OnScroll(Engine::PointerEventData& data) override { Write("Scroll " + std::to_string(static_cast<int>(data.scrollDelta.y))); }
    void OnSelect(Engine::BaseEventData&) override {
        Write("Select");
        if (onSelect) {
            onSelect();
        }
    }
    void OnDeselect(Engine::BaseEventData&) override { Write("Deselect"); }
    void OnMove(Engine::AxisEventData& data) override {
        Write("Move" + std::to_string(static_cast<int>(data.moveDir)));
        if (moveTarget) {
            data.RequestSelection(moveTarget);
        }
    }
    void OnSubmit(Engine::BaseEventData&) override { Write("Submit"); }
    void OnCancel(Engine::BaseEventData&) override { Write("Cancel"); }

private:
    void Write(const std::string& event) { log->push_back(GetGameObject().Name() + "." + event); }
    std::vector<std::string>* log;
};

class EventSystemTest : public RenderTests::RenderTest {
protected:
    EventSystemTest() { canvas = &MakeCanvas("Canvas"); }
    // The recorders write to the log until their objects go.
    ~EventSystemTest() override { runtime.reset(); }

    // An event system whose module hears the keyboard, the mouse and every finger (or only the
    // devices given).
    Engine::EventSystem& MakeEventSystem(const std::string& name, std::vector<InputDevicePtr> devices = {}) {
        GameObject& object = GameObject::Create(name);
        auto& eventSystem = object.AddComponent<Engine::EventSystem>();
        auto asset = std::make_shared<Engine::InputActionAsset>();
        Engine::InputActionMap& map = asset->AddActionMap(std::make_unique<Engine::InputActionMap>("UI"));
        if (!devices.empty()) {
            map.SetDevices(devices);
        }
        auto& submit = map.AddAction("Submit", InputActionType::Button);
        submit.AddBinding("*/{Submit}");
        auto& cancel = map.AddAction("Cancel", InputActionType::Button);
        cancel.AddBinding("*/{Cancel}");
        auto& move = map.AddAction("Navigate", InputActionType::Value);
        move.AddBinding("<Gamepad>/leftStick");
        move.AddCompositeBinding("Dpad")
            .With("Up", "<Keyboard>/upArrow")
            .With("Down", "<Keyboard>/downArrow")
            .With("Left", "<Keyboard>/leftArrow")
            .With("Right", "<Keyboard>/rightArrow");
        auto& point = map.AddAction("Point", InputActionType::PassThrough);
        point.AddBinding("<Mouse>/position");
        point.AddBinding("<Touchscreen>/touch*/position");
        auto& click = map.AddAction("LeftClick", InputActionType::PassThrough);
        click.AddBinding("<Mouse>/leftButton");
        click.AddBinding("<Touchscreen>/touch*/press");
        auto& scroll = map.AddAction("ScrollWheel", InputActionType::PassThrough);
        scroll.AddBinding("<Mouse>/scroll");
        auto& module = object.AddComponent<Engine::UIInputModule>();
        module.SetActionsAsset(asset);
        module.SetAction(UIInput::Submit, &submit);
        module.SetAction(UIInput::Cancel, &cancel);
        module.SetAction(UIInput::Move, &move);
        module.SetAction(UIInput::Point, &point);
        module.SetAction(UIInput::LeftClick, &click);
        module.SetAction(UIInput::ScrollWheel, &scroll);
        return eventSystem;
    }

    // A 100 x 100 image at `position` (from the canvas centre, which is the screen's (400, 300))
    // with a recorder.
    Recorder& MakeTarget(GameObject& parent, const std::string& name, Engine::Vector2 position) {
        Engine::Image& image = MakeImage(parent, name, RenderTests::White, position, {100, 100});
        return image.GetGameObject().AddComponent<Recorder>(log);
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Engine::HeadlessInput input;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ATapEntersPressesReleasesClicksAndLeaves) {
    MakeEventSystem("EventSystem");
    Recorder& button = MakeTarget(*canvas, "Button", {0, 0});
    const InputDevicePtr touch = input.AddTouchscreen();
    Step();
    input.Tap(touch, {450, 350});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click1", "Button.Exit"}));
    // A tap beside it reaches nothing.
    input.Tap(touch, {200, 350});
    Step();
    EXPECT_TRUE(Take().empty());
    (void)button;
}

TEST_F(EventSystemTest, TheTopMostTargetTakesThePressAndAGroupThatLetsThePointerThroughIsSkipped) {
    MakeEventSystem("EventSystem");
    MakeTarget(*canvas, "Back", {0, 0});
    GameObject& ghostLayer = GameObject::CreateUI("GhostLayer", canvas->GetTransform());
    ghostLayer.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    MakeTarget(ghostLayer, "Ghost", {0, 0});
    const InputDevicePtr touch = input.AddTouchscreen();
    Step();
    input.Tap(touch, {420, 320});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Back.Enter", "Back.Down", "Back.Up", "Back.Click1", "Back.Exit"}));
    MakeTarget(*canvas, "Front", {0, 0});
    Step();
    input.Tap(touch, {420, 320});
    Step();
    // Within a double-click's time of the first tap: the second click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Front.Enter", "Front.Down", "Front.Up", "Front.Click2", "Front.Exit"}));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectIsNoClick) {
    MakeEventSystem("EventSystem").pixelDragThreshold = 1000;
    MakeTarget(*canvas, "A", {0, 0});
    MakeTarget(*canvas, "B", {-300, 0});
    const InputDevicePtr mouse = input.AddMouse();
    Step(); // laid out: hit tests see the last frame drawn
    input.SetVector(mouse, "position", {450, 350});
    input.Press(mouse, "leftButton");
    Step();
    input.SetVector(mouse, "position", {150, 350});
    input.Release(mouse, "leftButton");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up"}));
}

TEST_F(EventSystemTest, APressThatMovesPastTheThresholdDragsInsteadOfClicking) {
    Engine::EventSystem& eventSystem = MakeEventSystem("EventSystem");
    GameObject& list = GameObject::CreateUI("List", canvas->GetTransform());
    list.AddComponent<Recorder>(log);
    MakeTarget(list, "Item", {0, 0});
    const InputDevicePtr touch = input.AddTouchscreen();
    Step();
    input.TouchDown(touch, 0, {420, 320});
    Step();
    input.TouchMove(touch, 0, {425, 320}); // within the threshold
    Step();
    input.TouchMove(touch, 0, {440, 320});
    Step();
    input.TouchUp(touch, 0);
    Step();
    EXPECT_EQ(eventSystem.pixelDragThreshold, 10.0f);
    // Item takes drags itself (it is a recorder too), so it is the drag target.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Item.Enter", "List.Enter", "Item.Down", "Item.BeginDrag", "Item.Drag 440",
                                                "Item.Up", "Item.EndDrag", "Item.Exit", "List.Exit"}));
}

TEST_F(EventSystemTest, HoverFollowsTheMouseThroughTheHierarchy) {
    MakeEventSystem("EventSystem");
    Recorder& panel = MakeTarget(*canvas, "Panel", {-100, -100});
    RenderTests::RectOf(panel.GetGameObject()).SetSizeDelta({300, 300});
    MakeTarget(panel.GetGameObject(), "Child", {50, 50});
    const InputDevicePtr mouse = input.AddMouse();
    Step();
    // The panel covers (300, 200) to (600, 500) on the screen, the child its top-right corner.
    input.SetVector(mouse, "position", {550, 450});
    Step();
    input.SetVector(mouse, "scroll", {0, 3});
    Step();
    for (Engine::Vector2 at : {Engine::Vector2{320, 220}, Engine::Vector2{10, 10}}) {
        input.SetVector(mouse, "position", at);
        Step();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"Child.Enter", "Panel.Enter", "Child.Scroll 3", "Child.Exit", "Panel.Exit"}));
}

TEST_F(EventSystemTest, APressSelectsWhatAsksAndAPressOnNothingDeselects) {
    Engine::EventSystem& eventSystem = MakeEventSystem("EventSystem");
    Recorder& a = MakeTarget(*canvas, "A", {0, 0});
    a.selectOnPress = true;
    const InputDevicePtr touch = input.AddTouchscreen();
    Step();
    input.Tap(touch, {420, 320});
    Step();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &a.GetGameObject());
    input.Tap(touch, {10, 10});
    Step();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Enter", "A.Down", "A.Select", "A.Up", "A.Click1", "A.Exit", "A.Deselect"}));
}

TEST_F(EventSystemTest, SelectingWhileSelectingIsRefused) {
    Engine::EventSystem& eventSystem = MakeEventSystem("EventSystem");
    Recorder& a = MakeTarget(*canvas, "A", {0, 0});
    Recorder& b = MakeTarget(*canvas, "B", {-300, 0});
    a.onSelect = [&] { eventSystem.SetSelectedGameObject(&b.GetGameObject()); };
    eventSystem.SetSelectedGameObject(&a.GetGameObject());
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &a.GetGameObject());
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
    eventSystem.SetSelectedGameObject(&b.GetGameObject());
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Select", "A.Deselect", "B.Select"}));
}

TEST_F(EventSystemTest, AHeldMoveRepeatsAfterTheDelayAndThenAtTheRate) {
    Engine::EventSystem& eventSystem = MakeEventSystem("EventSystem");
    Recorder& a = MakeTarget(*canvas, "A", {0, 0});
    eventSystem.SetSelectedGameObject(&a.GetGameObject());
    Take();
    const InputDevicePtr keyboard = input.AddKeyboard();
    input.Press(keyboard, "downArrow");
    // 64 frames a second: the first move at once, the repeat at 0.5 s (frame 32), then every
    // 0.1 s (frame 39 is the first at or past 0.6 s).
    std::vector<int> moveFrames;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        if (!Take().empty()) {
            moveFrames.push_back(frame);
        }
    }
    EXPECT_EQ(moveFrames, (std::vector<int>{0, 32, 39}));
    input.Release(keyboard, "downArrow");
    input.Press(keyboard, "rightArrow");
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"A.Move2"});
}

TEST_F(EventSystemTest, NavigationGoesToTheSelectionAndCanMoveIt) {
    Engine::EventSystem& eventSystem = MakeEventSystem("EventSystem");
    Recorder& a = MakeTarget(*canvas, "A", {0, 0});
    Recorder& b = MakeTarget(*canvas, "B", {-300, 0});
    a.moveTarget = &b.GetGameObject();
    eventSystem.SetFirstSelectedGameObject(&a.GetGameObject());
    eventSystem.SetEnabled(false);
    eventSystem.SetEnabled(true);
    const InputDevicePtr keyboard = input.AddKeyboard();
    input.Click(keyboard, "leftArrow");
    Step();
    input.Click(keyboard, "return");
    Step();
    input.Click(keyboard, "escape");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Select", "A.Move0", "A.Deselect", "B.Select", "B.Submit", "B.Cancel"}));
    eventSystem.sendNavigationEvents = false;
    input.Click(keyboard, "return");
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, TwoEventSystemsKeepTheirOwnSelectionAndDevices) {
    const InputDevicePtr padA = input.AddGamepad(Engine::ControllerFamily::XInput, "A");
    const InputDevicePtr padB = input.AddGamepad(Engine::ControllerFamily::XInput, "B");
    Engine::EventSystem& first = MakeEventSystem("First", {padA});
    Engine::EventSystem& second = MakeEventSystem("Second", {padB});
    Recorder& one = MakeTarget(*canvas, "One", {0, 0});
    Recorder& two = MakeTarget(*canvas, "Two", {-300, 0});
    first.SetSelectedGameObject(&one.GetGameObject());
    second.SetSelectedGameObject(&two.GetGameObject());
    Take();
    input.Click(padB, "buttonSouth");
    Step();
    input.Click(padA, "buttonEast");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Two.Submit", "One.Cancel"}));
    EXPECT_EQ(Engine::EventSystem::AllEnabled().size(), 2u);
}

} // namespace
