#pragma once
// MeshFile: named meshes in one binary file (".zmesh"), as the content pipeline writes them.
// Little-endian throughout:
//
//   "ZMSH"  u32 version (1)  u32 meshCount
//   per mesh:  u16 nameLength, name (UTF-8, unique in the file)
//              u32 vertexCount  u32 indexCount  u32 flags (1: colours, 2: texture coordinates)
//              f32 x, y, z for each vertex
//              u8 r, g, b, a for each vertex             when flags has 1
//              f32 u, v for each vertex                  when flags has 2
//              u32 for each index (three a triangle, each below vertexCount)
//
// Reading checks every count against the bytes that remain before it allocates, so a damaged or
// hostile file fails with one clear error instead of a crash or a huge allocation.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

struct NamedMesh {
    std::string name;
    std::shared_ptr<const Mesh> mesh;
};

class MeshFile {
public:
    // The meshes of the file at `path`, in file order. A missing file or bad content raises
    // Engine::Exception naming the file and the fault.
    static std::vector<NamedMesh> Read(const std::filesystem::path& path);
    // The meshes in `bytes`; `where` names the source in error messages.
    static std::vector<NamedMesh> Parse(std::span<const std::byte> bytes, std::string_view where);
    // The file form of `meshes` (their names must be unique and at most 65535 bytes long).
    static std::vector<std::byte> Serialise(std::span<const NamedMesh> meshes);
};

} // namespace Engine
