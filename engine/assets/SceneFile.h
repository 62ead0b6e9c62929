#pragma once
// SceneFile: builds a scene's objects from a scene file (JSON; format in content/README.md).
//
//   {"objects": [{"name": "Canvas", "active": true,
//                 "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
//                 "components": [{"type": "Engine.Canvas", "sortingOrder": 1}],
//                 "children": [...]}]}
//
// Objects are created in file order, depth first, each with its components (fields read as
// FieldReader reads them); references to objects and components of the scene are resolved once
// the whole tree exists, before any object wakes (the scene builder's rules, SceneManager.h).
// References to assets name an open bundle and an asset in it, or a built-in resource path.
// Every fault (malformed JSON with its line and column, an unknown member, type or field, a
// reference that finds nothing, a path leaving the content) raises FieldError naming the file
// and the value ("objects[0].children[2].components[1].color").
//
// Write is the inverse: the objects under the given roots in the same format, indented, one
// object per block, members in a fixed order and fields left out where they hold their
// defaults, so that reading the text back builds the same hierarchy.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

class GameObject;

class SceneFile {
public:
    // The deepest nesting of objects a file may have.
    static constexpr int MaxDepth = 64;

    // Builds the objects that `text` (the content of `file`) describes in `scene`, which is
    // being built by its scene builder.
    static void Instantiate(const std::string& file, std::string_view text, Scene scene);

    // The scene file of `roots` (root objects, in order) and everything under them. References
    // must stay among these objects or name assets loaded from a bundle or the built-in
    // resources; a component of an unregistered or uncreatable type, a reference that leaves
    // the objects or that the reader would resolve to another object (siblings of the same
    // name), and a value no converter writes raise an invalid-operation error naming the value.
    static std::string Write(const std::vector<GameObject*>& roots);
    // The text of a scene file's JSON in Write's layout.
    static std::string Format(const JsonValue& scene);
};

} // namespace Engine
