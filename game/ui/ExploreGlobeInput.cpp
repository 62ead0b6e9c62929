/*
 * Turns pointer, key and stick input into calls on the explore state and its globe. Pointer
 * positions are kept in a map, whose size tells OnDrag a turn from a pinch. Keys and buttons come
 * through a subscription held from OnEnable to OnDisable, while the sticks are read in each
 * Update. Whatever acts on the globe or the selection first gets the state from State(), and
 * changes of distance go through Zoom, which holds the limits.
 */
#include "game/ui/ExploreGlobeInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/render/FrameRenderer.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobePicker.h"
#include "game/states/ExploreState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

// Degrees the globe turns per pixel dragged on a 720-pixel-high window at the starting distance.
constexpr float DragDegreesPerPixel = 0.25f;
// The camera distance at which DragDegreesPerPixel applies unscaled.
constexpr float StartRadius = 14.0f;
constexpr float StickDegreesPerSecond = 90.0f;
// Zoom per scroll line, and per second of the right stick pushed fully.
constexpr float ScrollZoom = 0.9f;
constexpr float StickZoomPerSecond = 0.5f;
// Stick deflections up to this are ignored, so a stick that does not rest exactly at its centre
// moves nothing.
constexpr float StickDeadZone = 0.2f;

// Falls back to 720 without a renderer or a window height, so DegreesPerPixel does not divide by
// zero.
float ScreenHeight() {
    const Engine::FrameRenderer* frames = Engine::FrameRenderer::Current();
    return frames != nullptr && frames->ScreenSize().y > 0 ? static_cast<float>(frames->ScreenSize().y) : 720.0f;
}

// The turn that keeps the surface under a dragging pointer: slower when the camera is close.
float DegreesPerPixel(const GlobeCameraMovement& globe) {
    // 1 at the starting distance, falling to 0 at the surface; the floor of 0.1 below keeps a drag
    // working close up. Halfway between the two, in a window 1440 pixels high, a pixel turns 0.25
    // × 0.5 × 720 / 1440 = 0.0625 degrees.
    const float closeness = (globe.CurrentRadius() - GlobeCameraMovement::GlobeRadius) / (StartRadius - GlobeCameraMovement::GlobeRadius);
    return DragDegreesPerPixel * std::max(0.1f, closeness) * 720.0f / ScreenHeight();
}

} // namespace

// Null unless the screen is set and accepts input, the explore state is current and its globe
// exists. Callers may therefore dereference Globe() without a check.
GameStates::ExploreState* ExploreGlobeInput::State() const {
    const Korvo::UI::Screen* owner = screen.Get();
    GameStates::ExploreState* state = owner != nullptr ? CurrentStateIfInputAllowed<GameStates::ExploreState>(*owner) : nullptr;
    return state != nullptr && state->Globe() != nullptr ? state : nullptr;
}

// A factor below 1 brings the camera closer, one above 1 moves it away.
void ExploreGlobeInput::Zoom(GameStates::ExploreState& state, float factor) const {
    GlobeCameraMovement& globe = *state.Globe();
    globe.SetRadius(std::clamp(globe.CurrentRadius() * factor, globe.minimumRadius, MaxRadius));
}

void ExploreGlobeInput::OnPointerDown(Engine::PointerEventData& eventData) { pointers[eventData.pointerId] = eventData.position; }

void ExploreGlobeInput::OnPointerUp(Engine::PointerEventData& eventData) { pointers.erase(eventData.pointerId); }

void ExploreGlobeInput::OnPointerClick(Engine::PointerEventData& eventData) {
    GameStates::ExploreState* state = State();
    if (state == nullptr || eventData.button != Engine::PointerButton::Left ||
        (eventData.position - eventData.pressPosition).Magnitude() >= TapSlop) {
        return;
    }
    const GlobeCameraMovement& globe = *state->Globe();
    const auto* camera = globe.GetComponent<Engine::Camera>();
    const Engine::FrameRenderer* frames = Engine::FrameRenderer::Current();
    if (camera == nullptr || frames == nullptr) {
        return;
    }
    // A tap that meets no country leaves the selection as it was.
    if (const std::optional<std::string> country = GlobePicker::CountryAt(globe, *camera, eventData.position, frames->ScreenSize())) {
        state->SelectCountry(*country);
    }
}

void ExploreGlobeInput::OnDrag(Engine::PointerEventData& eventData) {
    const auto previous = pointers.find(eventData.pointerId);
    // A pointer missing from the map, such as one pressed before OnDisable cleared it, gets its
    // earlier position from the event.
    const Engine::Vector2 before = previous != pointers.end() ? previous->second : eventData.position - eventData.delta;
    // Stored before the state check, so that a drag made while input is refused does not turn into
    // one big jump once it is accepted again.
    pointers[eventData.pointerId] = eventData.position;
    GameStates::ExploreState* state = State();
    if (state == nullptr) {
        return;
    }
    if (pointers.size() >= 2) {
        // A pinch: the camera's distance follows the change in the fingers' spread.
        const auto other = std::find_if(pointers.begin(), pointers.end(), [&](const auto& entry) { return entry.first != eventData.pointerId; });
        // Each finger's event counts its own movement against the other's last position, and the
        // factors multiply up: a spread going from 100 to 110 to 120 gives 100/110 × 110/120 =
        // 100/120.
        const float spreadBefore = (before - other->second).Magnitude();
        const float spreadNow = (eventData.position - other->second).Magnitude();
        // Fingers that almost coincide are skipped, which avoids a division by zero and wild zoom
        // factors.
        if (spreadBefore > 1.0f && spreadNow > 1.0f) {
            Zoom(*state, spreadBefore / spreadNow);
        }
        return;
    }
    GlobeCameraMovement& globe = *state->Globe();
    const Engine::Vector2 moved = eventData.position - before;
    const float degrees = DegreesPerPixel(globe);
    globe.Orbit(moved.x * degrees, -moved.y * degrees);
}

void ExploreGlobeInput::OnScroll(Engine::PointerEventData& eventData) {
    if (GameStates::ExploreState* state = State()) {
        // As a power, opposite scrolls cancel out within the limits: two lines give 0.9 × 0.9 =
        // 0.81 of the distance, and two lines back undo it.
        Zoom(*state, std::pow(ScrollZoom, eventData.scrollDelta.y));
    }
}

void ExploreGlobeInput::OnEnable() {
    std::shared_ptr<Engine::InputManager> manager = Engine::InputManager::CurrentShared();
    manager->onEvent.Add(this, &ExploreGlobeInput::OnInputEvent);
    // Remembers the manager subscribed to, so OnDisable unsubscribes from that same one even if
    // another has become current. The weak pointer does not keep it alive.
    listenedTo = manager;
}

void ExploreGlobeInput::OnDisable() {
    if (std::shared_ptr<Engine::InputManager> manager = listenedTo.lock()) {
        manager->onEvent.Remove(this, &ExploreGlobeInput::OnInputEvent);
    }
    listenedTo.reset();
    // A release that comes while disabled is not seen here; its leftover entry would make the next
    // one-finger drag count as a pinch.
    pointers.clear();
}

void ExploreGlobeInput::OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device) {
    const bool keyboard = device.Class() == Engine::DeviceClass::Keyboard;
    if (!keyboard && device.Class() != Engine::DeviceClass::Gamepad) {
        return;
    }
    GameStates::ExploreState* state = State();
    if (state == nullptr) {
        return;
    }
    // The values the device will have once this event is applied; device still holds those from
    // before it. Comparing the two finds the press inside the event itself.
    const std::vector<float> after = event.Apply(device.State());
    auto downAfter = [&](const char* name) {
        const Engine::InputControl* control = device.FindControl(name);
        return control != nullptr && control->MagnitudeIn(after) >= Engine::InputManager::DefaultButtonPressPoint;
    };
    // True only for the event that crosses the press point, so holding a key or button does not
    // repeat the step.
    auto wentDown = [&](const char* name) {
        const Engine::InputControl* control = device.FindControl(name);
        return control != nullptr && !control->IsPressed(Engine::InputManager::DefaultButtonPressPoint) && downAfter(name);
    };
    // Directions on screen, +Y up, with their keys and d-pad buttons.
    struct Step {
        const char* key;
        const char* pad;
        float x;
        float y;
    };
    constexpr Step steps[] = {{"leftArrow", "dpad/left", -1, 0}, {"rightArrow", "dpad/right", 1, 0},
                              {"upArrow", "dpad/up", 0, 1},      {"downArrow", "dpad/down", 0, -1}};
    for (const Step& step : steps) {
        if (wentDown(keyboard ? step.key : step.pad)) {
            state->SelectNeighbour(step.x, step.y);
        }
    }
    if (keyboard && wentDown("tab")) {
        // Shift is tested with downAfter because it is usually held already when Tab goes down.
        state->SelectNextCountry(downAfter("leftShift") || downAfter("rightShift") ? -1 : 1);
    }
    if (!keyboard && wentDown("leftShoulder")) {
        state->SelectNextCountry(-1);
    }
    if (!keyboard && wentDown("rightShoulder")) {
        state->SelectNextCountry(1);
    }
}

void ExploreGlobeInput::Update() {
    GameStates::ExploreState* state = State();
    if (state == nullptr) {
        return;
    }
    // Unscaled time keeps the sticks' speed independent of the game's time scale.
    const float dt = Engine::Time::UnscaledDeltaTime();
    for (const Engine::InputDevicePtr& device : Engine::InputManager::Current().Devices()) {
        if (device->Class() != Engine::DeviceClass::Gamepad) {
            continue;
        }
        const Engine::InputControl* turn = device->FindControl("leftStick");
        const Engine::InputControl* zoom = device->FindControl("rightStick");
        if (turn != nullptr && turn->Magnitude() > StickDeadZone) {
            const Engine::Vector2 value = turn->ReadVector();
            // The signs are opposite to a drag's, so pushing the stick right orbits as dragging
            // left does. Half deflection turns 45 degrees per second.
            state->Globe()->Orbit(-value.x * StickDegreesPerSecond * dt, value.y * StickDegreesPerSecond * dt);
        }
        if (zoom != nullptr && std::fabs(zoom->ReadVector().y) > StickDeadZone) {
            // Scaling the exponent by the frame time makes the zoom independent of frame rate:
            // fully up for one second halves the distance, fully down doubles it.
            Zoom(*state, std::pow(StickZoomPerSecond, zoom->ReadVector().y * dt));
        }
    }
}

} // namespace Zemlo::UI
