#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one, unless allowSwitchOff).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Turns every toggle of the group off, even when switching off is not allowed, telling their
    // listeners unless `sendCallback` is false.
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // `toggle` turned on: the others go off.
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback);

    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
