#include "framework/ui/UIActionMapAssociation.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "framework/core/Systems.h"
#include "framework/input/InputSystem.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/SubmitToEventSystem.h"

namespace Korvo::UI {

void UIActionMapAssociation::OnScreenVisibilityDidChange(VisibilityState visibility) {
    if (visibility == VisibilityState::AnimatingIn) {
        ToggleUIActionMapAssociationListener(true);
    } else if (visibility == VisibilityState::AnimatingOut) {
        ToggleUIActionMapAssociationListener(false);
    }
}

void UIActionMapAssociation::ToggleUIActionMapAssociationListener(bool listen) {
    Input::InputSystem* inputSystem = Systems::Get<Input::InputSystem>();
    if (listen == isListening || !inputSystem) {
        return;
    }
    if (listen) {
        anyButtonSubscription = inputSystem->onAnyDeviceAnyButtonPressed.Add([this](Engine::InputControl* control) { OnAnyButtonPressed(control); });
    } else {
        inputSystem->onAnyDeviceAnyButtonPressed.Remove(anyButtonSubscription);
    }
    isListening = listen;
}

void UIActionMapAssociation::OnAnyButtonPressed(Engine::InputControl* control) {
    if (actionAssociation == NoActionAssociation || !control || !isEnabled) {
        return;
    }
    SubmitToEventSystem(GetGameObject(), control->Device(), [this, control](Input::KorvoEventSystem& eventSystem) {
        Engine::InputActionMap* map = eventSystem.ActionMap();
        if (!map) {
            throw Engine::InvalidOperationError("The event system " + eventSystem.GetGameObject().Name() + " has no action map \"ActionMapUI\"");
        }
        Engine::InputAction* action = map->FindAction(actionAssociation);
        if (!action) {
            throw Engine::InvalidOperationError("The action map \"ActionMapUI\" has no action \"" + actionAssociation + "\"");
        }
        return action->IsBoundTo(*control);
    });
}

void UIActionMapAssociation::OnDestroy() { ToggleUIActionMapAssociationListener(false); }

} // namespace Korvo::UI
