#pragma once
// The UI events an event system sends to the components of the object it hits, selects or
// moves from, and the data each carries. A component takes an event by deriving from its
// handler interface; the event system finds handlers with GetComponents<I>() on the target and
// its ancestors (the nearest object that has one takes the event). Widgets (engine/ui) implement
// these; the event systems (engine/input) raise them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine {

// What every event carries. A handler that consumes the event marks it used. A handler that
// wants another object selected (a selectable moving the selection to its neighbour, or taking
// it when pressed) asks through RequestSelection; the event system that sent the event selects
// that object (or nothing, for null) once the handler returns.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }

    bool selectionRequested = false;
    Ref<GameObject> requestedSelection;
    void RequestSelection(GameObject* object) {
        selectionRequested = true;
        requestedSelection = object;
    }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// A pointer (mouse or one touch) in screen pixels, origin bottom-left, +Y up.
struct PointerEventData : BaseEventData {
    int pointerId = 0;             // -1, -2, -3 for the mouse buttons; the finger id for touches
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;                 // since the previous event of this pointer
    Vector2 pressPosition;         // where the press began
    int clickCount = 0;
    float clickTime = 0;           // unscaled time of the last click
    bool dragging = false;
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Vector2 scrollDelta;           // wheel or two-finger scroll, in lines
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// A navigation move from the move action (arrow keys, stick, d-pad).
struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// Sent to the selected object.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Engine
