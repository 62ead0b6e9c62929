#pragma once
// ReferenceWriter: the inverse of ReferenceResolver. Describes the object a reference field
// holds in the form the resolver reads ({"object": "Root/Child", "component": "Engine.Image"},
// {"bundle": ..., "asset": ...} or {"path": ...}); faults are raised through writer.Fail.

#include "engine/reflect/JsonValue.h"

namespace Engine {

class FieldWriter;
class Object;
class TypeInfo;

class ReferenceWriter {
public:
    virtual ~ReferenceWriter() = default;

    // The reference to `target` held by a field of type Ref<`type`>.
    virtual JsonValue Describe(FieldWriter& writer, const Object& target, const TypeInfo& type) = 0;
};

} // namespace Engine
