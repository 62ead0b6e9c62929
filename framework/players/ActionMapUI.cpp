#include "framework/players/ActionMapUI.h"

#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo::Players {

ActionMapUI::ActionMapUI() : actionMap(std::make_unique<Engine::InputActionMap>(Name)) {
    const PlatformSystem* platform = Systems::Get<PlatformSystem>();
    const Hardware* hardware = platform ? platform->hardware.get() : nullptr;
    const bool keyboard = hardware && hardware->IsKeyboardInputSupported();
    const bool mouse = hardware && hardware->IsMouseInputSupported();
    const bool touch = hardware && hardware->IsTouchInputSupported();
    using Engine::InputActionType;

    submit = &actionMap->AddAction("Submit", InputActionType::Button);
    if (keyboard) {
        submit->AddBinding("<Keyboard>/space");
        submit->AddBinding("<Keyboard>/return");
    }
    submit->AddBinding("*/{Submit}");
    submit->AddBinding("<SwitchProControllerHID>/buttonEast");

    cancel = &actionMap->AddAction("Cancel", InputActionType::Button);
    if (keyboard) {
        cancel->AddBinding("<Keyboard>/escape");
    }
    cancel->AddBinding("*/{Cancel}");
    cancel->AddBinding("*/{Back}");

    altOption1 = &actionMap->AddAction("AltOption1", InputActionType::Button);
    altOption1->AddBinding("<Gamepad>/buttonWest");
    if (keyboard) {
        altOption1->AddBinding("<Keyboard>/leftCtrl");
    }

    altOption2 = &actionMap->AddAction("AltOption2", InputActionType::Button);
    altOption2->AddBinding("<Gamepad>/buttonNorth");
    if (keyboard) {
        altOption2->AddBinding("<Keyboard>/x");
    }

    move = &actionMap->AddAction("Navigate", InputActionType::Value);
    move->AddBinding("<Gamepad>/leftStick");
    move->AddBinding("<Gamepad>/rightStick");
    move->AddBinding("<Gamepad>/dpad");
    move->AddBinding("<Joystick>/stick");
    if (keyboard) {
        move->AddCompositeBinding("Dpad")
            .With("Up", "<Keyboard>/upArrow")
            .With("Down", "<Keyboard>/downArrow")
            .With("Left", "<Keyboard>/leftArrow")
            .With("Right", "<Keyboard>/rightArrow")
            .With("Up", "<Keyboard>/w")
            .With("Down", "<Keyboard>/s")
            .With("Left", "<Keyboard>/a")
            .With("Right", "<Keyboard>/d");
    }

    pageScrollLeft = &actionMap->AddAction("PageScrollLeft", InputActionType::Button);
    pageScrollLeft->AddBinding("<Gamepad>/leftShoulder");
    pageScrollLeft->AddBinding("<Gamepad>/leftTrigger");
    if (keyboard) {
        pageScrollLeft->AddBinding("<Keyboard>/q");
    }

    pageScrollRight = &actionMap->AddAction("PageScrollRight", InputActionType::Button);
    pageScrollRight->AddBinding("<Gamepad>/rightShoulder");
    pageScrollRight->AddBinding("<Gamepad>/rightTrigger");
    if (keyboard) {
        pageScrollRight->AddBinding("<Keyboard>/e");
    }

    if (keyboard) {
        toggleFullScreen = &actionMap->AddAction("ToggleFullScreen", InputActionType::Button);
        toggleFullScreen->AddBinding("<Keyboard>/f11");
    }

    if (!mouse && !touch) {
        return;
    }
    point = &actionMap->AddAction("Point", InputActionType::PassThrough);
    if (mouse) {
        point->AddBinding("<Mouse>/position");
        point->AddBinding("<Pen>/position");
    }
    if (touch) {
        point->AddBinding("<Touchscreen>/touch*/position");
    }

    leftClick = &actionMap->AddAction("LeftClick", InputActionType::PassThrough);
    if (mouse) {
        leftClick->AddBinding("<Mouse>/leftButton");
        leftClick->AddBinding("<Pen>/tip");
    }
    if (touch) {
        leftClick->AddBinding("<Touchscreen>/touch*/press");
    }

    if (!mouse) {
        return;
    }
    middleClick = &actionMap->AddAction("MiddleClick", InputActionType::PassThrough);
    middleClick->AddBinding("<Mouse>/middleButton");
    rightClick = &actionMap->AddAction("RightClick", InputActionType::PassThrough);
    rightClick->AddBinding("<Mouse>/rightButton");
    scrollWheel = &actionMap->AddAction("ScrollWheel", InputActionType::PassThrough);
    scrollWheel->AddBinding("<Mouse>/scroll");
}

} // namespace Korvo::Players
