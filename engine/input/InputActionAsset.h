#pragma once
// InputActionAsset: a set of action maps, built in code or from data.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace Engine {

class InputActionAsset {
public:
    InputActionMap& AddActionMap(std::unique_ptr<InputActionMap> map);
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return maps; }
    // The map of that name, or null.
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map in order; null when none.
    InputAction* FindAction(std::string_view path) const;
    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<InputActionMap>> maps;
};

} // namespace Engine
