/*
 * Builds the sprite tag a text label shows for a control, by a linear search in which the earliest
 * matching entry wins.
 */
#include "framework/input/InputDeviceIconSet.h"

namespace Korvo::Input {

std::string InputDeviceIconSet::GetStringCode(InputSystem::ControlType controlType) const {
    for (const ControlProperties& properties : controlProperties) {
        if (properties.controlType == controlType) {
            return "<sprite name=" + properties.characterName + ">";
        }
    }
    return "<sprite name=>";
}

} // namespace Korvo::Input
