#pragma once
// EventSystem: drives the UI for one set of input: it keeps the current selection and, every
// frame, has its input module (a UIInputModule on the same object) turn actions into navigation,
// submit, cancel, pointer, click, hover, drag and scroll events for the widgets. Several event
// systems may run at once (one per player), each with its own selection and module.
//
// Selection: SetSelectedGameObject deselects the old object (OnDeselect) and selects the new one
// (OnSelect); selecting again while a selection is being made is refused with an error in the
// log. A handler that asks for a selection through its event data gets it once it returns. The
// first-selected object is selected when the event system is enabled with nothing selected.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class UIInputModule;

class EventSystem : public Behaviour {
public:
    // The enabled event systems, in the order they were enabled.
    static const std::vector<EventSystem*>& AllEnabled();

    GameObject* CurrentSelectedGameObject() const { return currentSelected.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    // Whether a selection is being made (in OnSelect or OnDeselect).
    bool AlreadySelecting() const { return alreadySelecting; }
    // Selects what the handler asked for, if it asked.
    void ApplySelectionRequest(const BaseEventData& eventData);

    GameObject* FirstSelectedGameObject() const { return firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected = object; }

    // Whether move, submit and cancel events are sent.
    bool sendNavigationEvents = true;
    // How far (in pixels) a press moves before it becomes a drag.
    float pixelDragThreshold = 10;

    // The module that runs for this event system: the UIInputModule on its object, or null.
    virtual UIInputModule* CurrentInputModule() const;

    // The graphics under `screenPoint` (pixels from the bottom-left), top-most first, as the
    // current frame renderer laid them out in its last frame; none without one.
    static std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Runs the input module's step.
    void Update() override;

private:
    Ref<GameObject> currentSelected;
    Ref<GameObject> firstSelected;
    bool alreadySelecting = false;
};

} // namespace Engine
