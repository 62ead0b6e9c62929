/*
 * Chooses the icon set for a device style and teaches the type registry how to read the library
 * from data. Reading fills the list of sets through the converter registered here, which also
 * links each entry back to its set. A lookup then filters that list by style first and by platform
 * second, and hands out a plain pointer to a set the library keeps owning.
 */
#include "framework/input/InputDeviceIconSetLibrary.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo::Input {

const InputDeviceIconSet* InputDeviceIconSetLibrary::GetDisplayIconsForDeviceType(InputSystem::DeviceType deviceStyle) const {
    std::vector<const InputDeviceIconSet*> serving;
    for (const std::shared_ptr<InputDeviceIconSet>& set : iconSettings) {
        // Null elements in the list are skipped.
        if (set && std::find(set->deviceStyles.begin(), set->deviceStyles.end(), deviceStyle) != set->deviceStyles.end()) {
            serving.push_back(set.get());
        }
    }
    if (serving.empty()) {
        return nullptr;
    }
    const PlatformType platform = PlatformSystem::GetCurrentPlatformType();
    for (const InputDeviceIconSet* set : serving) {
        // The platforms are bit flags, so one set can name several. A set restricted to None
        // shares no bit with any platform and is reachable only through the fallback below. With
        // an unrestricted set first and a matching one second, the second is returned.
        if ((set->restrictToPlatforms & platform) != PlatformType::None) {
            return set;
        }
    }
    return serving.front();
}

void InputDeviceIconSetLibrary::RegisterTypes(Engine::TypeRegistry& registry) {
    registry.Register<InputDeviceIconSet::ControlProperties>("Korvo.Input.InputDeviceIconSet+ControlProperties")
        .Field("controlType", &InputDeviceIconSet::ControlProperties::controlType)
        .Field("characterName", &InputDeviceIconSet::ControlProperties::characterName);
    registry.Register<InputDeviceIconSet, Engine::DataAsset>("Korvo.Input.InputDeviceIconSet")
        .Field("spriteAsset", &InputDeviceIconSet::spriteAsset)
        .Field("deviceStyles", &InputDeviceIconSet::deviceStyles)
        .Field("restrictToPlatforms", &InputDeviceIconSet::restrictToPlatforms)
        .Field("controlProperties", &InputDeviceIconSet::controlProperties);
    registry.RegisterConverter<std::shared_ptr<InputDeviceIconSet>>(
        [](Engine::FieldReader& reader, const Engine::JsonValue& json, std::shared_ptr<InputDeviceIconSet>& set) {
            set = std::make_shared<InputDeviceIconSet>();
            // The type is looked up when data is read, so the icon set must be registered with the
            // running engine by then.
            reader.ReadFields(*Engine::Runtime::Current().Types().Find<InputDeviceIconSet>(), json, set.get());
            for (InputDeviceIconSet::ControlProperties& properties : set->controlProperties) {
                // The parent is not a registered field, so it is filled in here, once the entries
                // have been read.
                properties.parent = set.get();
            }
        });
    registry.Register<InputDeviceIconSetLibrary, Engine::DataAsset>("Korvo.Input.InputDeviceIconSetLibrary")
        .Field("iconSettings", &InputDeviceIconSetLibrary::iconSettings);
}

} // namespace Korvo::Input
