#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/MeshFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Engine::Color32;
using Engine::Mesh;
using Engine::MeshFile;
using Engine::NamedMesh;
using Engine::Vector2;
using Engine::Vector3;

std::shared_ptr<Mesh> Triangle(bool colours, bool uvs) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0.5f}});
    if (colours) {
        mesh->SetColors({{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}});
    }
    if (uvs) {
        mesh->SetUVs({{0, 1}, {0, 0}, {1, 1}});
    }
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

std::vector<std::byte> Sample() {
    const std::vector<NamedMesh> meshes = {{"Plain", Triangle(false, false)}, {"Painted", Triangle(true, true)}};
    return MeshFile::Serialise(meshes);
}

TEST(MeshFileTest, MeshesComeBackWithTheirNamesColoursCoordinatesAndBounds) {
    const std::vector<std::byte> bytes = Sample();
    const std::vector<NamedMesh> meshes = MeshFile::Parse(bytes, "sample");
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].name, "Plain");
    EXPECT_TRUE(meshes[0].mesh->Colors().empty());
    EXPECT_TRUE(meshes[0].mesh->UVs().empty());
    EXPECT_EQ(meshes[1].name, "Painted");
    EXPECT_EQ(meshes[1].mesh->Vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0.5f}}));
    EXPECT_EQ(meshes[1].mesh->Colors()[1], (Color32{0, 255, 0, 128}));
    EXPECT_EQ(meshes[1].mesh->UVs()[2], (Vector2{1, 1}));
    EXPECT_EQ(meshes[1].mesh->Triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(meshes[1].mesh->GetBounds().center, (Vector3{0.5f, 0.5f, 0.25f}));

    const TemporaryDirectory folder("zemlo-mesh-file");
    const std::filesystem::path path = folder.Path() / "Sample.zmesh";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(MeshFile::Read(path).size(), 2u);
}

// Damaged files fail with the file's name and what is wrong, before allocating what their
// counts claim.
TEST(MeshFileTest, DamagedFilesFailWithTheFaultNamed) {
    const std::vector<std::byte> good = Sample();
    auto with = [&](std::size_t offset, auto value) {
        std::vector<std::byte> bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    // Offsets: magic 0, version 4, count 8; first mesh: name length 12, name 14..18, vertex count
    // 19, index count 23, flags 27, positions 31.
    struct Case {
        std::vector<std::byte> bytes;
        const char* fault;
    };
    const Case cases[] = {
        {std::vector<std::byte>(good.begin(), good.begin() + 3), "the file ends early"},
        {with(0, 'X'), "it is not a mesh file"},
        {with(4, std::uint32_t{2}), "its version 2 is not 1"},
        {with(8, std::uint32_t{0xFFFFFFFF}), "meshes run past the end of the file"},
        {with(19, std::uint32_t{0x40000000}), "the vertex positions run past the end of the file"},
        {with(23, std::uint32_t{4}), "4 indices are not whole triangles"},
        {with(27, std::uint32_t{8}), "unknown flags 8"},
        {with(31, std::numeric_limits<float>::quiet_NaN()), "a vertex position is not a finite number"},
        {with(31 + 36, std::uint32_t{3}), "the index 3 is past its 3 vertices"},
        {std::vector<std::byte>(good.begin(), good.end() - 1), "the triangle indices run past the end of the file"},
    };
    for (const Case& c : cases) {
        try {
            MeshFile::Parse(c.bytes, "damaged.zmesh");
            ADD_FAILURE() << "parsed a file damaged with: " << c.fault;
        } catch (const Engine::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("damaged.zmesh"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    std::vector<std::byte> trailing = good;
    trailing.push_back(std::byte{0});
    EXPECT_THROW(MeshFile::Parse(trailing, "trailing"), Engine::Exception);
    std::vector<NamedMesh> twice = {{"Same", Triangle(false, false)}, {"Same", Triangle(false, false)}};
    EXPECT_THROW(MeshFile::Parse(MeshFile::Serialise(twice), "twice"), Engine::Exception);
    EXPECT_THROW(MeshFile::Read("/nonexistent/Absent.zmesh"), Engine::Exception);
}

} // namespace
