#pragma once
// Toggle: a selectable that a left click or a submit switches on and off. Its graphic (the
// check mark) shows only while it is on; onValueChanged hears each change of the value. In a
// ToggleGroup, turning one toggle on turns the others of the group off.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class TypeRegistry;

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn; }
    // Sets the value, telling onValueChanged (and the group) when it changes. A group that does
    // not allow switching off keeps its only toggle that is on.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* GetGroup() const { return group.Get(); }
    // Leaves the old group and joins `value` (null: none).
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    // Shows the check mark for the value, for a graphic given after the toggle was enabled.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
};

} // namespace Engine
