#include "engine/input/UIInputModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace Engine {

namespace {

constexpr float DoubleClickSeconds = 0.3f;
constexpr int MouseLeftPointer = -1;

// The pointer a control belongs to: its finger for a touch screen, the mouse's button otherwise.
int PointerIdOf(const InputControl* control, UIInput input) {
    if (control && control->Device().Class() == DeviceClass::Touchscreen) {
        const std::string& name = control->Name();
        if (name.starts_with("touch")) {
            return std::atoi(name.c_str() + 5);
        }
        return 0;
    }
    switch (input) {
    case UIInput::RightClick:
        return -2;
    case UIInput::MiddleClick:
        return -3;
    default:
        return MouseLeftPointer;
    }
}

// Where the pointer of `control` is now.
Vector2 PointerPosition(const InputControl* control, int pointerId) {
    if (!control) {
        return {};
    }
    const InputDevice& device = control->Device();
    const InputControl* position = device.Class() == DeviceClass::Touchscreen
                                       ? device.FindControl("touch" + std::to_string(pointerId) + "/position")
                                       : device.FindControl("position");
    return position ? position->ReadVector() : Vector2{};
}

GameObject* HitObject(Vector2 position) {
    for (const Ref<Graphic>& graphic : EventSystem::RaycastAll(position)) {
        if (Graphic* hit = graphic.Get()) {
            return &hit->GetGameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* o = object; o; o = ExecuteEvents::ParentObject(*o)) {
        chain.push_back(o);
    }
    return chain;
}

} // namespace

UIInputModule::~UIInputModule() { Unsubscribe(); }

void UIInputModule::SetActionsAsset(std::shared_ptr<InputActionAsset> asset) {
    const bool live = IsActiveAndEnabled();
    if (live) {
        OnDisable();
    }
    actionsAsset = std::move(asset);
    std::fill(std::begin(actions), std::end(actions), nullptr);
    if (live) {
        OnEnable();
    }
}

void UIInputModule::SetAction(UIInput input, InputAction* action) {
    Unsubscribe();
    actions[static_cast<std::size_t>(input)] = action;
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void UIInputModule::OnEnable() {
    Subscribe();
    if (actionsAsset) {
        actionsAsset->Enable();
    }
}

void UIInputModule::OnDisable() {
    Unsubscribe();
    if (actionsAsset) {
        actionsAsset->Disable();
    }
    ReleaseAll();
}

void UIInputModule::Subscribe() {
    Unsubscribe();
    for (std::size_t i = 0; i < static_cast<std::size_t>(UIInput::Count); ++i) {
        InputAction* action = actions[i];
        if (!action) {
            continue;
        }
        const auto input = static_cast<UIInput>(i);
        Subscription subscription{action, {}, {}};
        subscription.performed = action->performed.Add([this, input](const InputAction::CallbackContext& c) { Queue(input, c); });
        subscription.canceled = action->canceled.Add([this, input](const InputAction::CallbackContext& c) { Queue(input, c); });
        subscriptions.push_back(subscription);
    }
}

void UIInputModule::Unsubscribe() {
    for (const Subscription& subscription : subscriptions) {
        subscription.action->performed.Remove(subscription.performed);
        subscription.action->canceled.Remove(subscription.canceled);
    }
    subscriptions.clear();
}

void UIInputModule::Queue(UIInput input, const InputAction::CallbackContext& context) {
    const int pointerId = PointerIdOf(context.control, input);
    const bool released = context.phase == InputActionPhase::Canceled;
    pending.push_back(Pending{input, pointerId, released ? Vector2{} : context.value, PointerPosition(context.control, pointerId)});
}

void UIInputModule::Process(EventSystem& eventSystem) {
    const std::vector<Pending> items = std::exchange(pending, {});
    for (const Pending& item : items) {
        switch (item.input) {
        case UIInput::Point:
            PointerMoved(eventSystem, item.pointerId, item.value);
            break;
        case UIInput::LeftClick:
        case UIInput::RightClick:
        case UIInput::MiddleClick: {
            const bool down = item.value.x >= 0.5f;
            const bool wasDown = pointers[item.pointerId].pressed;
            const PointerButton button = item.input == UIInput::LeftClick    ? PointerButton::Left
                                         : item.input == UIInput::RightClick ? PointerButton::Right
                                                                             : PointerButton::Middle;
            if (down && !wasDown) {
                PointerPressed(eventSystem, item.pointerId, button, item.position);
            } else if (!down && wasDown) {
                PointerReleased(eventSystem, item.pointerId, item.position);
            }
            break;
        }
        case UIInput::ScrollWheel: {
            if (item.value.x == 0 && item.value.y == 0) {
                break;
            }
            Pointer& mouse = pointers[MouseLeftPointer];
            mouse.data.scrollDelta = item.value;
            ExecuteEvents::ExecuteHierarchy(mouse.data.pointerEnter.Get(), &IScrollHandler::OnScroll, mouse.data);
            mouse.data.scrollDelta = {};
            break;
        }
        case UIInput::Submit:
        case UIInput::Cancel: {
            if (item.value.x < 0.5f || !eventSystem.sendNavigationEvents) {
                break;
            }
            BaseEventData data;
            if (item.input == UIInput::Submit) {
                ExecuteEvents::Execute(eventSystem.CurrentSelectedGameObject(), &ISubmitHandler::OnSubmit, data);
            } else {
                ExecuteEvents::Execute(eventSystem.CurrentSelectedGameObject(), &ICancelHandler::OnCancel, data);
            }
            eventSystem.ApplySelectionRequest(data);
            break;
        }
        case UIInput::Move:
            // A move pressed and released within one frame still moves.
            moveVector = item.value;
            ProcessMove(eventSystem);
            break;
        case UIInput::Count:
            break;
        }
    }
    ProcessMove(eventSystem);
}

void UIInputModule::HoverOver(Pointer& pointer, GameObject* target) {
    GameObject* previous = pointer.data.pointerEnter.Get();
    if (previous == target) {
        return;
    }
    const std::vector<GameObject*> oldChain = Chain(previous);
    const std::vector<GameObject*> newChain = Chain(target);
    auto contains = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    for (GameObject* o : oldChain) {
        if (contains(newChain, o)) {
            break;
        }
        ExecuteEvents::Execute(o, &IPointerExitHandler::OnPointerExit, pointer.data);
    }
    pointer.data.pointerEnter = target;
    for (GameObject* o : newChain) {
        if (contains(oldChain, o)) {
            break;
        }
        ExecuteEvents::Execute(o, &IPointerEnterHandler::OnPointerEnter, pointer.data);
    }
}

void UIInputModule::PointerMoved(EventSystem& eventSystem, int pointerId, Vector2 position) {
    // The mouse's buttons share its position; hover and drag are the left button's.
    if (pointerId == -2 || pointerId == -3) {
        pointerId = MouseLeftPointer;
    }
    Pointer& pointer = pointers[pointerId];
    pointer.data.pointerId = pointerId;
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    for (int button : {-2, -3}) {
        if (pointerId == MouseLeftPointer && pointers.contains(button)) {
            pointers[button].data.position = position;
        }
    }
    if (pointerId >= 0 && !pointer.pressed) {
        return; // a finger hovers only while it touches
    }
    GameObject* hit = HitObject(position);
    HoverOver(pointer, hit);
    if (pointer.data.delta.x != 0 || pointer.data.delta.y != 0) {
        ExecuteEvents::ExecuteHierarchy(hit, &IPointerMoveHandler::OnPointerMove, pointer.data);
    }
    GameObject* dragTarget = pointer.dragTarget.Get();
    if (!pointer.pressed || !dragTarget) {
        return;
    }
    if (!pointer.data.dragging && Vector2::Distance(position, pointer.data.pressPosition) >= eventSystem.pixelDragThreshold) {
        pointer.data.dragging = true;
        pointer.eligibleForClick = false;
        ExecuteEvents::Execute(dragTarget, &IBeginDragHandler::OnBeginDrag, pointer.data);
        if (GameObject* pressed = pointer.data.pointerPress.Get(); pressed && pressed != dragTarget) {
            ExecuteEvents::Execute(pressed, &IPointerUpHandler::OnPointerUp, pointer.data);
            pointer.data.pointerPress = nullptr;
        }
    }
    if (pointer.data.dragging) {
        ExecuteEvents::Execute(dragTarget, &IDragHandler::OnDrag, pointer.data);
    }
    eventSystem.ApplySelectionRequest(pointer.data);
}

void UIInputModule::PointerPressed(EventSystem& eventSystem, int pointerId, PointerButton button, Vector2 position) {
    Pointer& pointer = pointers[pointerId];
    PointerEventData& data = pointer.data;
    const float lastClickTime = data.clickTime;
    const int lastClickCount = data.clickCount;
    const Ref<GameObject> hovered = data.pointerEnter;
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.button = button;
    data.position = position;
    data.pressPosition = position;
    data.clickTime = lastClickTime;
    data.clickCount = lastClickCount;
    data.pointerEnter = hovered;
    pointer.pressed = true;
    GameObject* hit = HitObject(position);
    if (pointerId >= 0 || pointerId == MouseLeftPointer) {
        HoverOver(pointer, hit);
    }
    // A press elsewhere than on the selection (or on what cannot be selected) deselects.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != eventSystem.CurrentSelectedGameObject()) {
        eventSystem.SetSelectedGameObject(nullptr);
    }
    GameObject* pressTarget = ExecuteEvents::ExecuteHierarchy(hit, &IPointerDownHandler::OnPointerDown, data);
    eventSystem.ApplySelectionRequest(data);
    data.selectionRequested = false;
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressTarget ? pressTarget : clickTarget;
    pointer.clickTarget = clickTarget;
    pointer.eligibleForClick = true;
    pointer.dragTarget = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void UIInputModule::PointerReleased(EventSystem& eventSystem, int pointerId, Vector2 position) {
    Pointer& pointer = pointers[pointerId];
    PointerEventData& data = pointer.data;
    data.position = position;
    GameObject* hit = HitObject(position);
    ExecuteEvents::Execute(data.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data);
    GameObject* clickTarget = pointer.clickTarget.Get();
    if (pointer.eligibleForClick && clickTarget && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == clickTarget) {
        const float now = Time::UnscaledTime();
        data.clickCount = now - data.clickTime < DoubleClickSeconds ? data.clickCount + 1 : 1;
        data.clickTime = now;
        ExecuteEvents::Execute(clickTarget, &IPointerClickHandler::OnPointerClick, data);
    }
    if (data.dragging) {
        ExecuteEvents::Execute(pointer.dragTarget.Get(), &IEndDragHandler::OnEndDrag, data);
    }
    eventSystem.ApplySelectionRequest(data);
    pointer.pressed = false;
    pointer.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    pointer.clickTarget = nullptr;
    pointer.dragTarget = nullptr;
    if (pointerId >= 0) {
        HoverOver(pointer, nullptr); // the finger leaves the screen
    }
}

void UIInputModule::ProcessMove(EventSystem& eventSystem) {
    if (!eventSystem.sendNavigationEvents || moveVector.Magnitude() < moveDeadzone) {
        lastMoveDirection = MoveDirection::None;
        return;
    }
    const MoveDirection direction = std::fabs(moveVector.x) > std::fabs(moveVector.y)
                                        ? (moveVector.x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                        : (moveVector.y > 0 ? MoveDirection::Up : MoveDirection::Down);
    const float now = Time::UnscaledTime();
    if (direction == lastMoveDirection && now < nextMoveTime) {
        return;
    }
    nextMoveTime = now + (direction == lastMoveDirection ? moveRepeatRate : moveRepeatDelay);
    lastMoveDirection = direction;
    AxisEventData data;
    data.moveVector = moveVector;
    data.moveDir = direction;
    ExecuteEvents::Execute(eventSystem.CurrentSelectedGameObject(), &IMoveHandler::OnMove, data);
    eventSystem.ApplySelectionRequest(data);
}

void UIInputModule::ReleaseAll() {
    for (auto& [id, pointer] : pointers) {
        HoverOver(pointer, nullptr);
    }
    pointers.clear();
    pending.clear();
    moveVector = {};
    lastMoveDirection = MoveDirection::None;
}

} // namespace Engine
