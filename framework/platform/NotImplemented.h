#pragma once
// The error of a member whose service this platform does not offer; callers ask the module's
// matching "supported" property first.

#include "engine/core/Exceptions.h"

namespace Korvo {

[[noreturn]] inline void RaiseNotImplemented() {
    throw Engine::NotImplementedError("The method or operation is not implemented.");
}

} // namespace Korvo
