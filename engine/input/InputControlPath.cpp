#include "engine/input/InputControlPath.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace Engine::InputControlPath {

bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) {
        return text.empty();
    }
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (Glob(pattern.substr(1), text.substr(i))) {
                return true;
            }
            if (i < text.size() && text[i] == '/') {
                break;
            }
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && Glob(pattern.substr(1), text.substr(1));
}

bool Matches(std::string_view path, const InputControl& control) {
    std::string_view rest;
    if (path.starts_with("*/")) {
        rest = path.substr(2);
    } else if (path.starts_with("<")) {
        const std::size_t close = path.find(">/");
        if (close == std::string_view::npos || !control.Device().IsLayout(path.substr(1, close - 1))) {
            return false;
        }
        // "<Gamepad>/dpad/up" leaves "dpad/up", slashes included, to compare with the control's
        // name.
        rest = path.substr(close + 2);
    } else {
        return false;
    }
    // The size check sends "{}" on to the name comparison instead of looking up a usage with no
    // name.
    if (rest.size() > 2 && rest.front() == '{' && rest.back() == '}') {
        return control.HasUsage(rest.substr(1, rest.size() - 2));
    }
    return Glob(rest, control.Name());
}

std::vector<InputControl*> Resolve(std::string_view path, const InputDevice& device) {
    std::vector<InputControl*> found;
    for (const auto& control : device.Controls()) {
        if (Matches(path, *control)) {
            found.push_back(control.get());
        }
    }
    return found;
}

} // namespace Engine::InputControlPath
