#pragma once
// InputDeviceIconSet: the glyphs of one controller style: for each kind of control the name of
// its glyph in a sprite sheet, so that a label shows the button of the controller in use. The
// sheet is the one text labels know by the name spriteAsset (Resources/SpriteSheets/<name>.json).

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "framework/input/InputSystem.h"
#include "framework/platform/PlatformType.h"

namespace Korvo::Input {

class InputDeviceIconSet : public Engine::DataAsset {
public:
    struct ControlProperties {
        ControlProperties() = default;
        ControlProperties(InputDeviceIconSet* parent, InputSystem::ControlType controlType, std::string characterName)
            : parent(parent), controlType(controlType), characterName(std::move(characterName)) {}

        // The set the entry belongs to (set when the set is built or read).
        InputDeviceIconSet* parent = nullptr;
        InputSystem::ControlType controlType = InputSystem::ControlType::LeftAnalogStick;
        // The glyph's name in the sheet.
        std::string characterName;
    };

    // The name of the sprite sheet holding the glyphs.
    std::string spriteAsset;
    // The device styles the set serves.
    std::vector<InputSystem::DeviceType> deviceStyles;
    // The platforms the set is meant for (none: no platform in particular).
    PlatformType restrictToPlatforms = PlatformType::None;
    std::vector<ControlProperties> controlProperties;

    // "<sprite name=" + the glyph of the first entry for the control + ">"; an empty name for a
    // control without an entry.
    std::string GetStringCode(InputSystem::ControlType controlType) const;
};

} // namespace Korvo::Input
