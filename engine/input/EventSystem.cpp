#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/UIInputModule.h"
#include "engine/render/FrameRenderer.h"

namespace Engine {

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> enabled;
    return enabled;
}

} // namespace

const std::vector<EventSystem*>& EventSystem::AllEnabled() { return Enabled(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (alreadySelecting) {
        Log::Error("An object was selected while another selection was being made: select it after OnSelect or OnDeselect returns");
        return;
    }
    if (selected == currentSelected.Get()) {
        return;
    }
    alreadySelecting = true;
    BaseEventData data;
    ExecuteEvents::Execute(currentSelected.Get(), &IDeselectHandler::OnDeselect, data);
    currentSelected = selected;
    BaseEventData selectData;
    ExecuteEvents::Execute(currentSelected.Get(), &ISelectHandler::OnSelect, selectData);
    alreadySelecting = false;
}

void EventSystem::ApplySelectionRequest(const BaseEventData& eventData) {
    if (eventData.selectionRequested) {
        SetSelectedGameObject(eventData.requestedSelection.Get());
    }
}

UIInputModule* EventSystem::CurrentInputModule() const { return GetComponent<UIInputModule>(); }

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vector2 screenPoint) {
    const FrameRenderer* renderer = FrameRenderer::Current();
    return renderer ? renderer->Raycast(screenPoint) : std::vector<Ref<Graphic>>{};
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    if (!currentSelected && firstSelected) {
        SetSelectedGameObject(firstSelected.Get());
    }
}

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

void EventSystem::Update() {
    if (UIInputModule* module = CurrentInputModule(); module && module->IsActiveAndEnabled()) {
        module->Process(*this);
    }
}

} // namespace Engine
