#pragma once
// RectMask: clips the graphics of its object and of everything below it to its rect, as the rect
// lies on the screen (the upright box around its corners), and nested masks to the overlap of
// theirs. Pointer hit tests find only what is left visible. A disabled mask clips nothing.

#include "engine/core/Behaviour.h"

namespace Engine {

class RectMask : public Behaviour {};

} // namespace Engine
