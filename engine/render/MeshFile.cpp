#include "engine/render/MeshFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <type_traits>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

static_assert(std::endian::native == std::endian::little, "mesh files are read in place as little-endian");

constexpr char Magic[4] = {'Z', 'M', 'S', 'H'};
constexpr std::uint32_t Version = 1;
constexpr std::uint32_t HasColours = 1;
constexpr std::uint32_t HasUVs = 2;

struct Fault {
    std::string what;
};

class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes(bytes) {}

    std::size_t Remaining() const { return bytes.size() - at; }

    template <class T>
    T Read() {
        T value;
        Take(&value, sizeof value);
        return value;
    }

    // `count` values, refused before allocating when the file is too short for them.
    template <class T>
    std::vector<T> ReadArray(std::size_t count, const char* what) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (count > Remaining() / sizeof(T)) {
            throw Fault{std::string("the ") + what + " run past the end of the file"};
        }
        std::vector<T> values(count);
        Take(values.data(), count * sizeof(T));
        return values;
    }

    void Take(void* out, std::size_t size) {
        if (size > Remaining()) {
            throw Fault{"the file ends early"};
        }
        std::memcpy(out, bytes.data() + at, size);
        at += size;
    }

private:
    std::span<const std::byte> bytes;
    std::size_t at = 0;
};

// Appends by resizing and copying (GCC 12 misreads vector::insert of raw bytes into an empty
// vector as an overflow at -O2).
void AppendBytes(std::vector<std::byte>& out, const void* bytes, std::size_t size) {
    const std::size_t at = out.size();
    out.resize(at + size);
    if (size != 0) {
        std::memcpy(out.data() + at, bytes, size);
    }
}

template <class T>
void Append(std::vector<std::byte>& out, const T& value) {
    AppendBytes(out, &value, sizeof value);
}

template <class T>
void AppendArray(std::vector<std::byte>& out, const std::vector<T>& values) {
    AppendBytes(out, values.data(), values.size() * sizeof(T));
}

NamedMesh ParseMesh(Reader& in, std::set<std::string>& names, std::uint32_t index) {
    const std::string where = "mesh " + std::to_string(index);
    const auto nameLength = in.Read<std::uint16_t>();
    std::string name(nameLength, '\0');
    in.Take(name.data(), nameLength);
    if (!names.insert(name).second) {
        throw Fault{where + ": the name \"" + name + "\" is used twice"};
    }
    const auto vertexCount = in.Read<std::uint32_t>();
    const auto indexCount = in.Read<std::uint32_t>();
    const auto flags = in.Read<std::uint32_t>();
    if ((flags & ~(HasColours | HasUVs)) != 0) {
        throw Fault{where + " (" + name + "): unknown flags " + std::to_string(flags)};
    }
    if (indexCount % 3 != 0) {
        throw Fault{where + " (" + name + "): " + std::to_string(indexCount) + " indices are not whole triangles"};
    }
    std::vector<Vector3> positions = in.ReadArray<Vector3>(vertexCount, "vertex positions");
    for (const Vector3& p : positions) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            throw Fault{where + " (" + name + "): a vertex position is not a finite number"};
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions));
    if (flags & HasColours) {
        mesh->SetColors(in.ReadArray<Color32>(vertexCount, "vertex colours"));
    }
    if (flags & HasUVs) {
        std::vector<Vector2> uvs = in.ReadArray<Vector2>(vertexCount, "texture coordinates");
        for (const Vector2& uv : uvs) {
            if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) {
                throw Fault{where + " (" + name + "): a texture coordinate is not a finite number"};
            }
        }
        mesh->SetUVs(std::move(uvs));
    }
    std::vector<std::uint32_t> indices = in.ReadArray<std::uint32_t>(indexCount, "triangle indices");
    for (const std::uint32_t i : indices) {
        if (i >= vertexCount) {
            throw Fault{where + " (" + name + "): the index " + std::to_string(i) + " is past its " +
                        std::to_string(vertexCount) + " vertices"};
        }
    }
    mesh->SetTriangles(std::move(indices));
    return {std::move(name), std::move(mesh)};
}

} // namespace

static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color32) == 4, "mesh file records are packed");

std::vector<NamedMesh> MeshFile::Parse(std::span<const std::byte> bytes, std::string_view where) {
    try {
        Reader in(bytes);
        char magic[4];
        in.Take(magic, sizeof magic);
        if (std::memcmp(magic, Magic, sizeof magic) != 0) {
            throw Fault{"it is not a mesh file"};
        }
        if (const auto version = in.Read<std::uint32_t>(); version != Version) {
            throw Fault{"its version " + std::to_string(version) + " is not " + std::to_string(Version)};
        }
        const auto count = in.Read<std::uint32_t>();
        // Every mesh takes at least its 14-byte header.
        if (count > in.Remaining() / 14) {
            throw Fault{"its " + std::to_string(count) + " meshes run past the end of the file"};
        }
        std::vector<NamedMesh> meshes;
        meshes.reserve(count);
        std::set<std::string> names;
        for (std::uint32_t i = 0; i < count; ++i) {
            meshes.push_back(ParseMesh(in, names, i));
        }
        if (in.Remaining() != 0) {
            throw Fault{std::to_string(in.Remaining()) + " bytes follow the last mesh"};
        }
        return meshes;
    } catch (const Fault& fault) {
        throw Exception("The mesh file '" + std::string(where) + "' is malformed: " + fault.what);
    }
}

std::vector<NamedMesh> MeshFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Exception("Can't read the mesh file '" + path.string() + "': there is no such file");
    }
    std::vector<char> text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(std::as_bytes(std::span(text)), path.string());
}

std::vector<std::byte> MeshFile::Serialise(std::span<const NamedMesh> meshes) {
    std::vector<std::byte> out;
    AppendBytes(out, Magic, sizeof Magic);
    Append(out, Version);
    Append(out, static_cast<std::uint32_t>(meshes.size()));
    for (const NamedMesh& named : meshes) {
        const Mesh& mesh = *named.mesh;
        Append(out, static_cast<std::uint16_t>(named.name.size()));
        AppendBytes(out, named.name.data(), named.name.size());
        Append(out, static_cast<std::uint32_t>(mesh.Vertices().size()));
        Append(out, static_cast<std::uint32_t>(mesh.Triangles().size()));
        Append(out, (mesh.Colors().empty() ? 0u : HasColours) | (mesh.UVs().empty() ? 0u : HasUVs));
        AppendArray(out, mesh.Vertices());
        AppendArray(out, mesh.Colors());
        AppendArray(out, mesh.UVs());
        AppendArray(out, mesh.Triangles());
    }
    return out;
}

} // namespace Engine
