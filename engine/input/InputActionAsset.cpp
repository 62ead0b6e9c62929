/*
 * Owns the action maps and finds maps and actions by walking them in the order they were added, so
 * the first match wins when names repeat.
 */
#include "engine/input/InputActionAsset.h"

namespace Engine {

InputActionMap& InputActionAsset::AddActionMap(std::unique_ptr<InputActionMap> map) {
    maps.push_back(std::move(map));
    // Each map has its own allocation, so this reference stays valid when later maps make the
    // vector grow.
    return *maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : maps) {
        if (map->Name() == name) {
            return map.get();
        }
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // "Player/Jump" looks for "Jump" in the map "Player" only; an unknown map gives null without
    // trying the others.
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps) {
        if (InputAction* action = map->FindAction(path)) {
            return action;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps) {
        map->Disable();
    }
}

} // namespace Engine
