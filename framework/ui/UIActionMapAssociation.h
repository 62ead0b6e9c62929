#pragma once
// UIActionMapAssociation: lets one action of the players' UI action map ("PageScrollLeft", say)
// press the button on its object without moving the highlight there. While its screen is shown
// (from AnimatingIn to AnimatingOut) every pressed control is checked against that action of
// each UI event system's "ActionMapUI" map, and a match is delivered as a submit to the
// components of its object for that event system alone.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Engine {
class InputControl;
}

namespace Korvo::UI {

class UIActionMapAssociation : public Engine::Behaviour, public IScreenVisibilityChangeListener {
public:
    static constexpr std::string_view NoActionAssociation = "None";

    std::string actionAssociation = std::string(NoActionAssociation);

    bool GetIsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

    void ToggleUIActionMapAssociationListener(bool isListening);
    void OnScreenVisibilityDidChange(VisibilityState visibility) override;

    // A pressed control. An event system whose UI input module has no "ActionMapUI" map, or
    // whose map has no action of that name, is an invalid-operation error.
    void OnAnyButtonPressed(Engine::InputControl* control);

protected:
    void OnDestroy() override;

private:
    bool isEnabled = true;
    Engine::EventToken anyButtonSubscription;
    bool isListening = false;
};

} // namespace Korvo::UI
