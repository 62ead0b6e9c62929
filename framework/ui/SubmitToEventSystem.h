#pragma once
// Delivering a controller shortcut's press as a submit: to the components of `target`, on
// behalf of the first UI event system that is not bound to a device other than `device` and
// that `accepts` (in the list order of all event systems). Returns whether one took it.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/InputDevice.h"

namespace Korvo::Input {
class KorvoEventSystem;
}

namespace Korvo::UI {

bool SubmitToEventSystem(Engine::GameObject& target, const Engine::InputDevice& device,
                         const std::function<bool(Input::KorvoEventSystem&)>& accepts);

} // namespace Korvo::UI
