#pragma once
// InputDeviceIconSetLibrary: the icon sets of the game (Resources/Libraries/
// InputDeviceIconSetLibrary.json, the sets written inline), and the choice of one per device
// style and platform. One of the libraries reached through Libraries.

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "framework/input/InputDeviceIconSet.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvo::Input {

class InputDeviceIconSetLibrary : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<InputDeviceIconSet>> iconSettings;

    // Among the sets serving the style, in list order: the first meant for the current
    // platform, else the first; none when no set serves it.
    const InputDeviceIconSet* GetDisplayIconsForDeviceType(InputSystem::DeviceType deviceStyle) const;

    // Registers the library, the icon set and its entries for reading from data (the sets
    // inline, each entry's parent set to its set).
    static void RegisterTypes(Engine::TypeRegistry& registry);
};

} // namespace Korvo::Input
