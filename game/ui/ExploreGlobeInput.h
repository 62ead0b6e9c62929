#pragma once
// ExploreGlobeInput: the explore screen's hold on the globe, on a clear image over the whole
// window below the screen's panels. Dragging (mouse or one finger) turns the globe under the
// pointer, scrolling or pinching zooms (between the camera's closest distance and MaxRadius),
// and a tap picks the country under it. The arrow keys and the d-pad step to the nearest
// country in their direction, Tab (Shift+Tab) and the shoulder buttons to the next (previous)
// one by name; the left stick turns the globe and the right stick zooms. Everything goes
// through the explore state and its globe while the screen accepts input.

#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class InputDevice;
class InputManager;
} // namespace Engine
namespace Korvo::UI {
class Screen;
}
namespace GameStates {
class ExploreState;
}

namespace Zemlo::UI {

class ExploreGlobeInput : public Engine::Behaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IPointerClickHandler,
                          public Engine::IDragHandler,
                          public Engine::IScrollHandler {
public:
    // The farthest the player can zoom out, in world units from the globe's centre (the whole
    // globe fits a portrait window well inside it).
    static constexpr float MaxRadius = 40.0f;
    // A press that moved less than this (pixels) before its release is a tap.
    static constexpr float TapSlop = 12.0f;

    Engine::Ref<Korvo::UI::Screen> screen;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The sticks.
    void Update() override;

private:
    GameStates::ExploreState* State() const;
    // Multiplies the camera's distance by `factor`, within its limits.
    void Zoom(GameStates::ExploreState& state, float factor) const;
    // Keys and buttons act on the event that presses them (a press and its release can come in
    // the same frame).
    void OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device);

    std::map<int, Engine::Vector2> pointers; // where each pointer down is
    std::weak_ptr<Engine::InputManager> listenedTo;
};

} // namespace Zemlo::UI
