/*
 * Turns presses of one configured gamepad control into submits on this object. Visibility changes
 * drive it: AnimatingIn builds or reuses the input action and subscribes, while AnimatingOut and
 * destruction unsubscribe and disable the map. The isListening flag keeps the two paired, so a
 * repeated call in either direction adds or removes nothing twice.
 */
#include "framework/ui/ButtonAssociation.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputControl.h"
#include "framework/ui/SubmitToEventSystem.h"

namespace Korvo::UI {

std::string ButtonAssociation::GetBinding(BindableControl control) {
    switch (control) {
    case BindableControl::None:
        return "";
    case BindableControl::FaceButtonNorth:
        return "<Gamepad>/buttonNorth";
    case BindableControl::FaceButtonSouth:
        return "<Gamepad>/buttonSouth";
    case BindableControl::FaceButtonEast:
        return "<Gamepad>/buttonEast";
    case BindableControl::FaceButtonWest:
        return "<Gamepad>/buttonWest";
    case BindableControl::LeftBumper:
        return "<Gamepad>/leftShoulder";
    case BindableControl::LeftTrigger:
        return "<Gamepad>/leftTrigger";
    case BindableControl::RightBumper:
        return "<Gamepad>/rightShoulder";
    case BindableControl::RightTrigger:
        return "<Gamepad>/rightTrigger";
    case BindableControl::Start:
        return "<Gamepad>/start";
    }
    // Reached only by a number outside the enumeration, such as 10 cast to the type.
    throw Engine::ArgumentError("Unknown BindableControl: " + std::to_string(static_cast<int>(control)));
}

void ButtonAssociation::OnScreenVisibilityDidChange(VisibilityState visibility) {
    if (visibility == VisibilityState::AnimatingIn) {
        ToggleButtonAssociationListener(true);
    } else if (visibility == VisibilityState::AnimatingOut) {
        ToggleButtonAssociationListener(false);
    }
}

void ButtonAssociation::ToggleButtonAssociationListener(bool listen) {
    if (!listen) {
        if (isListening && inputAction) {
            inputAction->performed.Remove(performedSubscription);
            actionMap->Disable();
        }
        isListening = false;
        return;
    }
    // Stopping here for None keeps its empty path from being bound. While already listening, a
    // changed controlAssociation is not picked up until the next start.
    if (isListening || controlAssociation == BindableControl::None) {
        return;
    }
    const std::string path = GetBinding(controlAssociation);
    // The size test guards front(). Replacing the map destroys the action that inputAction points
    // to, so the pointer is set again right after.
    if (!inputAction || inputAction->Bindings().size() != 1 || inputAction->Bindings().front().path != path) {
        actionMap = std::make_unique<Engine::InputActionMap>("ButtonAssociation");
        inputAction = &actionMap->AddAction("ButtonAssociation", Engine::InputActionType::Button);
        inputAction->AddBinding(path);
    }
    actionMap->Enable();
    performedSubscription = inputAction->performed.Add([this](const Engine::InputAction::CallbackContext& context) { OnPerformed(context); });
    isListening = true;
}

void ButtonAssociation::OnPerformed(const Engine::InputAction::CallbackContext& context) {
    // The device that submits is found through the control, so without one there is nothing to
    // route.
    if (!context.control) {
        return;
    }
    SubmitToEventSystem(GetGameObject(), context.control->Device(), [](Input::KorvoEventSystem&) { return true; });
}

// The subscribed lambda captures this, so it has to be removed before the component goes away.
void ButtonAssociation::OnDestroy() { ToggleButtonAssociationListener(false); }

} // namespace Korvo::UI
