// Golden images: scenes drawn by the offscreen software renderer and compared with the PNGs in
// goldens/ (each channel may differ by GoldenTolerance). After a deliberate change of what is
// drawn, regenerate them with
//   ZEMLO_UPDATE_GOLDENS=1 ./build/<preset>/tests/engine_tests --gtest_filter='GoldenImageTest.*'
// and look at every changed image before committing it. A mismatch writes the frame drawn next to
// the test's temporary files and names it in the failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RgbaImage;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Vector3;

// An RGBA texture whose pixel (x, y) is `paint(x, y)`.
template <class Paint>
std::shared_ptr<Texture2D> Painted(int width, int height, Paint paint) {
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 c = paint(x, y);
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return Texture2D::FromImage(std::move(image));
}

// A cube of edge 1 around the origin, each face showing the whole texture upright.
std::shared_ptr<Engine::Mesh> Cube() {
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    const Vector3 ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int face = 0; face < 6; ++face) {
        const Vector3 n = normals[face] * 0.5f;
        const Vector3 up = ups[face] * 0.5f;
        // Seen from outside, looking along -n with `up` up, `right` points right.
        const Vector3 right = Vector3::Cross(ups[face], -normals[face]) * 0.5f;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {n - right - up, n - right + up, n + right + up, n + right - up});
        uvs.insert(uvs.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

class GoldenImageTest : public EngineTests::EngineTest {
protected:
    // Draws one frame of the scene built so far and compares it with the golden `name`.
    void ExpectGolden(const std::string& name) {
        frames.RequestCapture();
        Step();
        const std::optional<RgbaImage> drawn = frames.TakeCapture();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_TRUE(errors.empty()) << errors.front();
        RenderTests::ExpectMatchesGolden(*drawn, name);
    }

    GameObject& Ui(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 sizeDelta, Vector2 position) {
        GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
        auto& rect = RectOf(object);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return object;
    }

    Image& Paint(GameObject& object, Color color, std::shared_ptr<const Engine::Sprite> sprite = nullptr) {
        Image& image = object.AddComponent<Image>();
        image.SetColor(color);
        image.SetSprite(std::move(sprite));
        return image;
    }

    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({320, 240});
    Engine::FrameRenderer frames{*renderer};
};

// A textured cube under a camera; over it a canvas (scaled from 640 x 480 to the 320 x 240
// screen) with a panel of two preserve-aspect images in square frames, a canvas group at half
// alpha holding a bar and a nested group (a quarter in all), a nested canvas sorted above a
// later sibling, and a second canvas sorted below the first.
TEST_F(GoldenImageTest, CanvasesGroupsAspectAndACameraMesh) {
    frames.SetClearColor({0.1f, 0.1f, 0.1f, 1});
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -4});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(50);
    camera.SetBackgroundColor({0.08f, 0.12f, 0.2f, 1});

    const auto checker = Painted(8, 8, [](int x, int y) {
        return (x + y) % 2 ? Engine::Color32{240, 140, 40, 255} : Engine::Color32{250, 240, 220, 255};
    });
    GameObject& cube = GameObject::Create("Cube");
    cube.GetTransform().SetPosition({0.9f, 0.1f, 0});
    cube.GetTransform().SetRotation(Engine::Quaternion::Euler(25, 35, 0));
    cube.GetTransform().SetLocalScale({1.6f, 1.6f, 1.6f});
    auto& cubeRenderer = cube.AddComponent<Engine::MeshRenderer>();
    cubeRenderer.SetMesh(Cube());
    cubeRenderer.SetTexture(checker);

    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({640, 480});
    scaler.SetMatchWidthOrHeight(0.5f);

    GameObject& panel = Ui("Panel", canvas, {0, 0}, {0, 1}, {0, 0.5f}, {280, -40}, {20, 0});
    Paint(panel, {0.92f, 0.93f, 0.95f, 0.9f});
    const auto tricolour = Engine::Sprite::Create(Painted(30, 20, [](int x, int) {
        return x < 10 ? Engine::Color32{0, 85, 164, 255} : x < 20 ? Engine::Color32{255, 255, 255, 255} : Engine::Color32{239, 65, 53, 255};
    }));
    const auto tall = Engine::Sprite::Create(Painted(10, 20, [](int, int y) {
        return y < 6 ? Engine::Color32{250, 200, 30, 255} : Engine::Color32{20, 130, 70, 255};
    }));
    for (int i = 0; i < 2; ++i) {
        GameObject& frame = Ui(i == 0 ? "WideFrame" : "TallFrame", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {110, 110},
                               {i == 0 ? -65.0f : 65.0f, -20});
        Paint(frame, {0.25f, 0.3f, 0.35f, 1});
        GameObject& picture = Ui("Picture", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
        Paint(picture, Color::White(), i == 0 ? tricolour : tall).SetPreserveAspect(true);
    }

    GameObject& faded = Ui("Faded", canvas, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-40, 60}, {0, -40});
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Paint(faded, {0.85f, 0.1f, 0.35f, 1});
    GameObject& fainter = Ui("Fainter", faded, {1, 0}, {1, 1}, {1, 0.5f}, {160, -20}, {-10, 0});
    fainter.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Paint(fainter, {0.1f, 0.9f, 0.9f, 1});

    GameObject& raised = Ui("Raised", canvas, {1, 0}, {1, 0}, {1, 0}, {120, 120}, {-60, 30});
    auto& raisedCanvas = raised.AddComponent<Engine::Canvas>();
    raisedCanvas.SetOverrideSorting(true);
    raisedCanvas.SetSortingOrder(1);
    Paint(raised, {1, 0.75f, 0.1f, 1});
    GameObject& cover = Ui("Cover", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {0, 50});
    Paint(cover, {0.2f, 0.45f, 0.45f, 1});

    GameObject& under = GameObject::CreateUI("Under");
    under.AddComponent<Engine::Canvas>().SetSortingOrder(-1);
    Paint(Ui("Strip", under, {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -60}), {0.55f, 0.3f, 0.8f, 1});

    ExpectGolden("CanvasesGroupsAspectAndACameraMesh");
}

// An alpha texture (the kind glyph atlases are) tinted by two colours, and a nine-sliced panel.
TEST_F(GoldenImageTest, AlphaTexturesAndSlicedImages) {
    frames.SetClearColor({0.95f, 0.95f, 0.92f, 1});
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();

    const auto frameTexture = Painted(12, 12, [](int x, int y) {
        const bool edge = x < 3 || y < 3 || x > 8 || y > 8;
        return edge ? Engine::Color32{40, 60, 120, 255} : Engine::Color32{200, 210, 240, 255};
    });
    const auto sliced = std::make_shared<const Engine::Sprite>(frameTexture, Engine::PixelRect{0, 0, 12, 12},
                                                               Vector2{0.5f, 0.5f}, Engine::SpriteBorder{3, 3, 3, 3});
    Image& panel = Paint(Ui("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {280, 200}, {0, 0}), Color::White(), sliced);
    panel.SetType(Engine::ImageType::Sliced);

    auto disc = Texture2D::Create(32, 32, Engine::TextureFormat::Alpha8);
    std::vector<std::uint8_t> coverage(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            coverage[static_cast<std::size_t>(y * 32 + x)] = static_cast<std::uint8_t>(std::clamp(15.0f - d, 0.0f, 1.0f) * 255);
        }
    }
    disc->SetPixels(coverage);
    const auto discSprite = Engine::Sprite::Create(disc);
    Paint(Ui("Red", panel.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {-40, 0}),
          {0.9f, 0.2f, 0.2f, 1}, discSprite);
    Paint(Ui("Blue", panel.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {40, 0}),
          {0.2f, 0.3f, 0.9f, 0.7f}, discSprite);

    ExpectGolden("AlphaTexturesAndSlicedImages");
}

} // namespace
