#pragma once
// UIInputModule: turns the actions of an input-actions asset into UI events for the event system
// on its object. Point and click actions drive pointers (the mouse, and each finger of a touch
// screen on its own): hover enter and exit, press, release, click (press and release on the same
// object, not after a drag), drag once a press has moved the event system's drag threshold, and
// scroll. The move action sends navigation moves to the selected object: one when the direction
// changes, then repeats after moveRepeatDelay and every moveRepeatRate seconds of real time while
// held; submit and cancel go to the selected object. Events queue as the actions fire (in the
// frame's Input phase) and are delivered in order by Process, which the event system calls from
// its Update. The asset is enabled while the module is. An action left unset is not heard.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class EventSystem;

enum class UIInput { Move, Submit, Cancel, Point, LeftClick, MiddleClick, RightClick, ScrollWheel, Count };

class UIInputModule : public Behaviour {
public:
    ~UIInputModule() override;

    const std::shared_ptr<InputActionAsset>& ActionsAsset() const { return actionsAsset; }
    // Takes the asset the module's actions come from; the inputs are unset again.
    void SetActionsAsset(std::shared_ptr<InputActionAsset> asset);
    // Points an input at an action of the asset (null to unset it).
    void SetAction(UIInput input, InputAction* action);
    InputAction* GetAction(UIInput input) const { return actions[static_cast<std::size_t>(input)]; }

    float moveRepeatDelay = 0.5f;
    float moveRepeatRate = 0.1f;
    // A move shorter than this is no move.
    float moveDeadzone = 0.6f;

    // Delivers the queued input as events through `eventSystem`.
    void Process(EventSystem& eventSystem);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        UIInput input;
        int pointerId;
        Vector2 value;
        // Where the pointer was when the action fired.
        Vector2 position;
    };
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool eligibleForClick = false;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
    };

    void Subscribe();
    void Unsubscribe();
    void Queue(UIInput input, const InputAction::CallbackContext& context);
    void PointerMoved(EventSystem& eventSystem, int pointerId, Vector2 position);
    void PointerPressed(EventSystem& eventSystem, int pointerId, PointerButton button, Vector2 position);
    void PointerReleased(EventSystem& eventSystem, int pointerId, Vector2 position);
    void HoverOver(Pointer& pointer, GameObject* target);
    void ProcessMove(EventSystem& eventSystem);
    void ReleaseAll();

    std::shared_ptr<InputActionAsset> actionsAsset;
    InputAction* actions[static_cast<std::size_t>(UIInput::Count)] = {};
    struct Subscription {
        InputAction* action;
        EventToken performed;
        EventToken canceled;
    };
    std::vector<Subscription> subscriptions;
    std::vector<Pending> pending;
    std::map<int, Pointer> pointers;
    Vector2 moveVector;
    MoveDirection lastMoveDirection = MoveDirection::None;
    float nextMoveTime = 0;
};

} // namespace Engine
