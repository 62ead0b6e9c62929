#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles) {
        if (Toggle* t = toggle.Get(); t && t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& toggle : members) {
        if (Toggle* t = toggle.Get()) {
            t->Set(false, sendCallback);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(&toggle)) == toggles.end()) {
        toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) {
    // A copy: listeners may change the group.
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& member : members) {
        Toggle* t = member.Get();
        if (t && t != &toggle && t->IsOn()) {
            t->isOn = false;
            t->ShowGraphic();
            if (sendCallback) {
                t->onValueChanged.Invoke(false);
            }
        }
    }
}

} // namespace Engine
