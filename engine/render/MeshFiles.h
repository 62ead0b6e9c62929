#pragma once
// MeshFiles: meshes of the built-in ".zmesh" files (see MeshFile) by file and mesh name. A file
// is read once and its meshes are shared while any of them is held, so a scene with a hundred
// renderers over one file reads it once. Main thread only.

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace Engine {

class MeshFiles {
public:
    // The mesh `name` of the built-in resource `file` ("Earth/Globe.zmesh"). A path that leaves
    // the resources, a missing or damaged file, or a file without that mesh raises
    // Engine::Exception naming the file and the mesh.
    static std::shared_ptr<const Mesh> Load(std::string_view file, std::string_view name);
};

} // namespace Engine
