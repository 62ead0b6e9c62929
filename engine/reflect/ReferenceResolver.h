#pragma once
// ReferenceResolver: turns the references a field can hold into objects while a scene is read.
// References are JSON objects: {"object": "Root/Child"} (an object of the same scene, by its
// path in the tree, optionally with "component": a registered type name) and
// {"bundle": "settings", "asset": "CountryDataLibrary"} or {"path": "Libraries/CountryDataLibrary"}
// (an asset in a loaded bundle, or a built-in resource). Outside a scene there is no resolver,
// and a reference field is an error.

#include <functional>

#include "engine/reflect/JsonValue.h"

namespace Engine {

class FieldReader;
class Object;
class TypeInfo;

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;

    // Resolves `json` as a reference to an instance of `type` and calls `assign` with it, at
    // once (assets) or once the whole scene exists (objects and components). Faults are reported
    // through reader.Fail (at once, or while the scene resolves its references).
    virtual void Resolve(FieldReader& reader, const JsonValue& json, const TypeInfo& type,
                         std::function<void(Object*)> assign) = 0;
};

} // namespace Engine
