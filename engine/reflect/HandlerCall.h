#pragma once
// HandlerCall: one entry of a click list or similar wiring in scene data: a component of the
// same scene, one of its registered handlers, and the argument to pass. In a scene file:
//   {"object": "Canvas/GameSelect", "component": "GameSelectScreen",
//    "method": "GameButtonPressed", "argument": "capitals"}
// The component type must have a handler of that name whose parameter kind matches the
// argument (none when "argument" is absent); both are checked when the scene is read.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/HandlerArgument.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

class FieldReader;
class FieldWriter;

struct HandlerCall {
    Ref<Component> target;
    std::string method;
    HandlerArgument argument;

    // Calls the handler on the target; false (nothing happens) once the target is gone.
    bool Invoke() const;

    // The field converter (registered with the engine's types).
    static void Read(FieldReader& reader, const JsonValue& json, HandlerCall& call);
    static void Write(FieldWriter& writer, const HandlerCall& call, JsonValue& out);
};

} // namespace Engine
