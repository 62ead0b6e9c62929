/*
 * Keeps an on/off value in step with a check mark, listeners and an optional group. Clicks,
 * submits and the setters meet in Set, which may refuse a change, then tells the group, the
 * graphic and the listeners in that order. Group membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) {
        return;
    }
    ToggleGroup* g = group.Get();
    if (!value && g && !g->allowSwitchOff && IsActiveAndEnabled() && g->ActiveToggles().size() == 1) {
        return; // the group keeps one on
    }
    // Stored before the group and listeners are told, so that code they run already reads the new
    // value.
    isOn = value;
    if (value && g && IsActiveAndEnabled()) {
        g->NotifyToggleOn(*this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) {
        old->Unregister(*this);
    }
    group = value;
    // An inactive toggle only remembers the group; OnEnable registers it.
    if (value && IsActiveAndEnabled()) {
        value->Register(*this);
        if (isOn) {
            value->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(*this);
        if (isOn) {
            g->NotifyToggleOn(*this, true);
        }
    }
    ShowGraphic();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) {
        g->Unregister(*this);
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) {
        // OnDisable may already have done this, so Unregister has to accept a toggle it no longer
        // lists.
        g->Unregister(*this);
    }
}

} // namespace Engine
