#pragma once
// Selectable: the base of the interactive widgets. It follows the pointer and the selection
// through the UI event handlers into a visual state (normal, highlighted, pressed, selected,
// disabled), shows that state by tinting its target graphic (fading over colors.fadeDuration of
// real time) or by setting a trigger of its object's animator, and moves the selection to its
// neighbours by its navigation. Subclasses extend the handlers and DoStateTransition, calling
// the base.
//
// The event system (engine/input) decides what is selected: a selectable asks it to select
// another object through BaseEventData::RequestSelection (on a press, and on a move), and hears
// of the outcome through OnSelect and OnDeselect.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"

namespace Engine {

class TypeRegistry;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint, Animation };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // seconds of real time
};

// The animator triggers set for each visual state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    // The enabled selectables on active objects, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    // Its own flag and that of every enabled canvas group above it (and on its object).
    bool IsInteractable() const;
    bool InteractableSelf() const { return interactable; }
    void SetInteractable(bool value);

    const Navigation& GetNavigation() const { return navigation; }
    void SetNavigation(const Navigation& value) { navigation = value; }

    SelectionState CurrentSelectionState() const;
    // A count that moves whenever any selectable looks again at its pointer, press, selection
    // or interactable state: what follows a selectable's state can skip a frame in which neither
    // this nor SceneChanges' count moved.
    static std::uint64_t StateChanges();
    // Whether the event system has this selected.
    bool HasSelection() const { return hasSelection; }

    // The neighbour the selection moves to in each direction: the named one for explicit
    // navigation, the nearest interactable selectable that way for automatic, none for none.
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    // A left press on an interactable selectable asks to select it and shows it pressed.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    // Asks to select the neighbour in the move's direction, when there is one.
    void OnMove(AxisEventData& eventData) override;

    Ref<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    AnimationTriggers animationTriggers;

protected:
    // Shows `state`: at once when `instant`, else fading.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the visual state and shows it if it changed.
    void EvaluateAndTransition(bool instant = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);
    Selectable* FindSelectable(Vector3 direction) const;
    Vector3 WorldCentre() const;

    bool interactable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
    SelectionState shownState = SelectionState::Normal;
    Navigation navigation;
    // The tint fade: from, to, and how far along (1: done).
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0;
    std::uint64_t evaluatedAt = 0; // SceneChanges' count when Update last evaluated the state
    float fadeDuration = 0;
};

} // namespace Engine
