#pragma once
// ActionMapUI: builds the map of UI actions ("ActionMapUI") with the bindings the device's input
// kinds allow: keyboard bindings where the hardware module supports a keyboard, pointer actions
// where it supports a mouse or touch (a mouse adds the middle and right buttons and the wheel).
// Without a hardware module (outside a running game) it has no keyboard, mouse or touch. Each UI
// event system gets a map of its own. The action pointers stay valid as long as the map, wherever
// it is moved to.

#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace Korvo::Players {

class ActionMapUI {
public:
    static constexpr const char* Name = "ActionMapUI";

    ActionMapUI();

    // The map; whoever takes it over (an input-actions asset) keeps it alive for the actions.
    std::unique_ptr<Engine::InputActionMap> actionMap;

    Engine::InputAction* Submit() const { return submit; }
    Engine::InputAction* Cancel() const { return cancel; }
    Engine::InputAction* AltOption1() const { return altOption1; }
    Engine::InputAction* AltOption2() const { return altOption2; }
    Engine::InputAction* Move() const { return move; }
    Engine::InputAction* PageScrollLeft() const { return pageScrollLeft; }
    Engine::InputAction* PageScrollRight() const { return pageScrollRight; }
    // F11; null without a keyboard.
    Engine::InputAction* ToggleFullScreen() const { return toggleFullScreen; }
    // The pointer actions; null when the input kinds do not allow them.
    Engine::InputAction* Point() const { return point; }
    Engine::InputAction* LeftClick() const { return leftClick; }
    Engine::InputAction* MiddleClick() const { return middleClick; }
    Engine::InputAction* RightClick() const { return rightClick; }
    Engine::InputAction* ScrollWheel() const { return scrollWheel; }

private:
    Engine::InputAction* submit = nullptr;
    Engine::InputAction* cancel = nullptr;
    Engine::InputAction* altOption1 = nullptr;
    Engine::InputAction* altOption2 = nullptr;
    Engine::InputAction* move = nullptr;
    Engine::InputAction* pageScrollLeft = nullptr;
    Engine::InputAction* pageScrollRight = nullptr;
    Engine::InputAction* toggleFullScreen = nullptr;
    Engine::InputAction* point = nullptr;
    Engine::InputAction* leftClick = nullptr;
    Engine::InputAction* middleClick = nullptr;
    Engine::InputAction* rightClick = nullptr;
    Engine::InputAction* scrollWheel = nullptr;
};

} // namespace Korvo::Players
