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

#include <string>
#include <string_view>

#include "engine/core/Scene.h"

namespace Engine {

class SceneFile {
public:
    // The deepest nesting of objects a file may have.
    static constexpr int MaxDepth = 64;

    // Builds the objects that `text` (the content of `file`) describes in `scene`, which is
    // being built by its scene builder.
    static void Instantiate(const std::string& file, std::string_view text, Scene scene);
};

} // namespace Engine
