#include "engine/render/MeshFiles.h"

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/render/MeshFile.h"

namespace Engine {

namespace {

using MeshSet = std::vector<NamedMesh>;

std::map<std::string, std::weak_ptr<const MeshSet>, std::less<>>& Held() {
    static std::map<std::string, std::weak_ptr<const MeshSet>, std::less<>> held;
    return held;
}

std::shared_ptr<const MeshSet> LoadSet(std::string_view file) {
    auto& held = Held();
    if (const auto found = held.find(file); found != held.end()) {
        if (std::shared_ptr<const MeshSet> set = found->second.lock()) {
            return set;
        }
    }
    if (!Resources::IsContainedPath(file)) {
        throw Exception("The mesh file \"" + std::string(file) + "\" leaves the built-in resources");
    }
    const std::optional<std::filesystem::path> path = Resources::Path(file);
    if (!path) {
        throw Exception("There is no mesh file " + std::string(file) + " in " + Resources::Root().string());
    }
    auto set = std::make_shared<const MeshSet>(MeshFile::Read(*path));
    held.insert_or_assign(std::string(file), set);
    return set;
}

} // namespace

std::shared_ptr<const Mesh> MeshFiles::Load(std::string_view file, std::string_view name) {
    std::shared_ptr<const MeshSet> set = LoadSet(file);
    for (const NamedMesh& mesh : *set) {
        if (mesh.name == name) {
            // Shares the set's ownership, so the file stays loaded while the mesh is held.
            return {set, mesh.mesh.get()};
        }
    }
    throw Exception("The mesh file " + std::string(file) + " has no mesh \"" + std::string(name) + "\"");
}

} // namespace Engine
