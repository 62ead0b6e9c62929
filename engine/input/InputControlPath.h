#pragma once
// InputControlPath: the text that names controls. "<Layout>/control" names a control of every
// device of that layout (or class: "<Gamepad>" is every game controller), "*/control" of every
// device; the control part is a control name in which "*" stands for any run of characters other
// than "/" ("<Touchscreen>/touch*/press"), or a usage in braces ("*/{Submit}").

#include <string_view>
#include <vector>

namespace Engine {

class InputControl;
class InputDevice;

namespace InputControlPath {

// Whether `path` names `control`.
bool Matches(std::string_view path, const InputControl& control);
// The controls of `device` that `path` names, in the device's order.
std::vector<InputControl*> Resolve(std::string_view path, const InputDevice& device);
// Whether `pattern` (with "*" wildcards that do not cross "/") matches all of `text`.
bool Glob(std::string_view pattern, std::string_view text);

} // namespace InputControlPath

} // namespace Engine
