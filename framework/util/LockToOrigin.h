#pragma once
// LockToOrigin: a scene marker without settings; it has no run-time behaviour in this program.

#include "engine/core/Behaviour.h"

namespace Korvo {

class LockToOrigin : public Engine::Behaviour {};

} // namespace Korvo
