#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::Camera;
using Engine::Color32;
using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshRenderer;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector3;

using CameraTest = RenderTest;

Camera& MakeCamera(Vector3 position, Quaternion rotation = Quaternion::Identity()) {
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object.AddComponent<Camera>();
}

// A square of `size` in the XY plane at `z`, facing -Z (towards a camera looking along +Z).
std::shared_ptr<Mesh> Square(float size, Color32 color) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetColors({color, color, color, color});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

MeshRenderer& MakeMeshRenderer(std::shared_ptr<const Mesh> mesh, Vector3 position) {
    GameObject& object = GameObject::Create("Mesh");
    object.GetTransform().SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    return renderer;
}

TEST_F(CameraTest, ProjectsKnownPointsOntoTheScreen) {
    struct Case {
        const char* name;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    };
    // A 200 x 100 screen, a 90 degree vertical field of view: at depth 10 the view spans 10 up
    // and down, and 20 left and right on the full screen.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}, {0, 0, 10}, {100, 50, 10}},
        {"the top edge", {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}, {0, 10, 10}, {100, 100, 10}},
        {"the right edge", {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}, {20, 0, 10}, {200, 50, 10}},
        {"the bottom-left corner", {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}, {-20, -10, 10}, {0, 0, 10}},
        {"a moved camera", {5, 0, -10}, Quaternion::Identity(), {0, 0, 1, 1}, {5, 0, 0}, {100, 50, 10}},
        {"a camera turned to the right", {0, 0, 0}, Quaternion::Euler(0, 90, 0), {0, 0, 1, 1}, {10, 0, 0}, {100, 50, 10}},
        {"the right half of the screen", {0, 0, 0}, Quaternion::Identity(), {0.5f, 0, 0.5f, 1}, {10, 0, 10},
         {200, 50, 10}},
        {"behind the camera", {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}, {0, 0, -4}, {100, 50, -4}},
    };
    Camera& camera = MakeCamera({});
    camera.SetFieldOfView(90);
    for (const Case& c : cases) {
        camera.GetTransform().SetPosition(c.cameraPosition);
        camera.GetTransform().SetRotation(c.cameraRotation);
        camera.SetViewportRect(c.viewport);
        const Vector3 screen = camera.WorldToScreenPoint(c.world, {200, 100});
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << c.name;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << c.name;
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3f) << c.name;
    }
}

TEST_F(CameraTest, BackFacesAreCulled) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetClearFlags(Engine::CameraClearFlags::Nothing);
    auto mesh = std::make_shared<Mesh>();
    // Two triangles over the same place: the first runs clockwise as the camera sees it.
    mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    mesh->SetColors({Red, Red, Red});
    mesh->SetTriangles({0, 1, 2, 2, 1, 0});
    MakeMeshRenderer(mesh, {});
    Step();
    EXPECT_EQ(DrawnTriangles(), 1u);
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Red}));
    const auto& batch = renderer.Batches().at(0);
    const auto& a = batch.vertices[batch.indices[0]];
    const auto& b = batch.vertices[batch.indices[1]];
    EXPECT_GT(a.y, b.y) << "the triangle kept starts at the mesh's bottom-left vertex (+Y down on the surface)";

    // From the other side, the other triangle faces the camera.
    camera.GetTransform().SetPosition({0, 0, 10});
    camera.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    ASSERT_EQ(DrawnTriangles(), 1u);
    const auto& turned = renderer.Batches().at(0);
    EXPECT_EQ(turned.indices.size(), 3u);
}

TEST_F(CameraTest, TrianglesWhollyOutsideTheCamerasRectangleAreNotHandedOn) {
    // A 90 degree view from z -10 on the left half of the 800 x 600 screen (400 x 600): at z 0 it
    // spans y -10 to 10 and x -6.67 to 6.67. Squares of 2 placed about it, each in its own colour.
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetFieldOfView(90);
    camera.SetViewportRect({0, 0, 0.5f, 1});
    camera.SetClearFlags(Engine::CameraClearFlags::Nothing);
    const struct {
        Vector3 at;
        Color32 color;
        bool drawn;
    } squares[] = {
        {{0, 0, 0}, Red, true},      // in the middle
        {{7, 0, 0}, Green, true},     // across the right edge
        {{0, -10.5f, 0}, Blue, true}, // across the bottom edge
        {{9, 0, 0}, Color32{200, 200, 0, 255}, false},    // past the right edge
        {{-9, 0, 0}, Color32{0, 200, 200, 255}, false},   // past the left edge
        {{0, 12, 0}, Color32{200, 0, 200, 255}, false},   // above
        {{0, -12, 0}, Color32{90, 90, 90, 255}, false},   // below
        {{9, 12, 0}, Color32{10, 20, 30, 255}, false},    // past a corner
    };
    std::vector<Color32> expected;
    for (const auto& square : squares) {
        MakeMeshRenderer(Square(2, square.color), square.at);
        if (square.drawn) {
            expected.push_back(square.color); // its two triangles run together
        }
    }
    Step();
    std::vector<Color32> drawn = DrawnColors();
    const auto order = [](Color32 a, Color32 b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); };
    std::sort(drawn.begin(), drawn.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(drawn, expected);
}

TEST_F(CameraTest, MeshesAndTheirTrianglesDrawBackToFront) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetClearFlags(Engine::CameraClearFlags::Nothing);
    MakeMeshRenderer(Square(2, Red), {0, 0, 0});
    MakeMeshRenderer(Square(2, Green), {0, 0, 5});
    MakeMeshRenderer(Square(2, Blue), {0.5f, 0, -5});
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Green, Red, Blue}));

    // A sorting order comes before depth: the near blue square under, the far green one over.
    MeshRenderer& blue = *scene.GetRootGameObjects()[3]->GetComponent<MeshRenderer>();
    MeshRenderer& green = *scene.GetRootGameObjects()[2]->GetComponent<MeshRenderer>();
    blue.SetSortingOrder(-1);
    green.SetSortingOrder(1);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Blue, Red, Green}));
    blue.SetSortingOrder(0);
    green.SetSortingOrder(0);

    // One mesh: its far triangle first.
    auto steps = std::make_shared<Mesh>();
    steps->SetVertices({{-1, -1, -2}, {-1, 1, -2}, {1, 1, -2}, {-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}});
    steps->SetColors({Cyan, Cyan, Cyan, Yellow, Yellow, Yellow});
    steps->SetTriangles({0, 1, 2, 3, 4, 5});
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (auto* meshRenderer = root->GetComponent<MeshRenderer>()) {
            meshRenderer->SetMesh(nullptr);
        }
    }
    MakeMeshRenderer(steps, {});
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Yellow, Cyan}));
}

TEST_F(CameraTest, ATriangleCrossingTheNearPlaneIsCutThere) {
    Camera& camera = MakeCamera({0, 0, 0});
    camera.SetClearFlags(Engine::CameraClearFlags::Nothing);
    camera.SetNearClipPlane(1);
    auto mesh = std::make_shared<Mesh>();
    // A floor triangle below the camera reaching from behind it to far ahead.
    mesh->SetVertices({{-5, -1, -5}, {-5, -1, 20}, {5, -1, 20}});
    mesh->SetTriangles({0, 1, 2});
    MakeMeshRenderer(mesh, {});
    Step();
    ASSERT_EQ(renderer.Batches().size(), 1u);
    const auto& batch = renderer.Batches()[0];
    EXPECT_EQ(batch.vertices.size(), 4u) << "the part in front of the near plane is a quad";
    EXPECT_EQ(batch.indices.size(), 6u);
    for (const auto& v : batch.vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_GE(v.y, 300.0f) << "everything lies below the horizon";
    }
}

TEST_F(CameraTest, CamerasFillTheirViewportsInDepthOrderBeforeTheCanvases) {
    Camera& main = MakeCamera({});
    main.SetBackgroundColor(Engine::Color::FromColor32(Blue));
    main.SetDepth(1);
    Camera& inset = MakeCamera({});
    inset.SetBackgroundColor(Engine::Color::FromColor32(Green));
    inset.SetViewportRect({0.75f, 0.75f, 0.25f, 0.25f});
    inset.SetDepth(2);
    GameObject& canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Image", Red);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Blue, Green, Red}));
    ASSERT_EQ(renderer.Batches().size(), 3u);
    EXPECT_EQ(renderer.Batches()[1].clip, (Engine::PixelRect{600, 0, 200, 150})) << "the top-right quarter";

    inset.SetDepth(0);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Green, Blue, Red}));
}

TEST_F(CameraTest, WithoutCamerasDrawnOnlyTheCanvasesAreBuiltAndStillCatchThePointer) {
    MakeCamera({}).SetBackgroundColor(Engine::Color::FromColor32(Blue));
    MakeMeshRenderer(Square(2, Green), {0, 0, 5});
    GameObject& canvas = MakeCanvas("Canvas");
    Engine::Image& image = MakeImage(canvas, "Image", Red);
    frames.SetCamerasDrawn(false);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Red})) << "neither the camera's background nor its mesh";
    EXPECT_EQ(frames.Raycast({405, 305}), (std::vector<Engine::Ref<Engine::Graphic>>{&image}));

    frames.SetCamerasDrawn(true);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Blue, Green, Red}));
}

TEST_F(CameraTest, AMeshRenderersWorldBoundsFollowItsTransform) {
    MeshRenderer& meshRenderer = MakeMeshRenderer(Square(2, Red), {1, 2, 3});
    meshRenderer.GetTransform().SetLocalScale({2, 1, 1});
    meshRenderer.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    const Engine::Bounds bounds = meshRenderer.WorldBounds();
    EXPECT_NEAR(bounds.center.x, 1, 1e-5f);
    EXPECT_NEAR(bounds.center.y, 2, 1e-5f);
    EXPECT_NEAR(bounds.center.z, 3, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, 0, 1e-5f) << "the square, turned a quarter, lies across Z";
    EXPECT_NEAR(bounds.extents.y, 1, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 2, 1e-5f);
}

TEST(Mesh, RejectsDataThatDoesNotMatchItsVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1}), Engine::ArgumentError);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Engine::ArgumentError);
    EXPECT_THROW(mesh.SetColors({Red}), Engine::ArgumentError);
    EXPECT_THROW(mesh.SetUVs({{0, 0}, {1, 1}}), Engine::ArgumentError);
    mesh.SetTriangles({0, 1, 2});
    mesh.SetColors({Red, Green, Blue});
    EXPECT_EQ(mesh.GetBounds(), Engine::Bounds::FromMinMax({0, 0, 0}, {1, 1, 0}));

    mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_EQ(mesh.Triangles().size(), 3u) << "the same count keeps the triangles";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.Triangles().empty() && mesh.Colors().empty()) << "a new count drops what referred to the old vertices";
}

} // namespace
