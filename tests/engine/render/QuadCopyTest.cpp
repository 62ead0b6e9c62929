#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/internal/QuadCopy.h"

namespace {

using Engine::Color32;
using Engine::Vertex2D;
using Engine::Detail::QuadCopy;

constexpr Color32 Tint{20, 40, 80, 200};
const std::vector<std::uint32_t> TwoTriangles = {0, 1, 2, 2, 3, 0};

// An upright quad from (10, 20) to (74, 52) showing texels 16..48 x 8..24 of a 64 x 32 texture.
std::vector<Vertex2D> Sprite() {
    return {{10, 52, Tint, 0.25f, 0.75f}, {10, 20, Tint, 0.25f, 0.25f}, {74, 20, Tint, 0.75f, 0.25f}, {74, 52, Tint, 0.75f, 0.75f}};
}

TEST(QuadCopyTest, AnUprightSpriteIsARectangleOfWholeTexelsFlippedWhereItsCoordinatesRunBackwards) {
    const std::optional<QuadCopy> quad = QuadCopy::Find(Sprite(), TwoTriangles, 64, 32);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->source, (Engine::PixelRect{16, 8, 32, 16}));
    EXPECT_EQ(quad->left, 10);
    EXPECT_EQ(quad->top, 20);
    EXPECT_EQ(quad->right, 74);
    EXPECT_EQ(quad->bottom, 52);
    EXPECT_FALSE(quad->flipX);
    EXPECT_FALSE(quad->flipY);
    EXPECT_EQ(quad->color.a, 200);

    std::vector<Vertex2D> mirrored = Sprite();
    for (Vertex2D& vertex : mirrored) {
        vertex.u = 1.0f - vertex.u;
        vertex.v = 1.0f - vertex.v;
    }
    const std::optional<QuadCopy> flipped = QuadCopy::Find(mirrored, std::vector<std::uint32_t>{2, 3, 0, 0, 1, 2}, 64, 32);
    ASSERT_TRUE(flipped) << "the other diagonal makes the same quad";
    EXPECT_EQ(flipped->source, (Engine::PixelRect{16, 8, 32, 16}));
    EXPECT_TRUE(flipped->flipX);
    EXPECT_TRUE(flipped->flipY);
}

TEST(QuadCopyTest, WhatIsNoUprightQuadOfWholeTexelsIsLeftToTheTriangles) {
    struct Case {
        const char* what;
        std::vector<Vertex2D> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Case> cases;
    const auto changed = [](auto change) {
        std::vector<Vertex2D> vertices = Sprite();
        change(vertices);
        return vertices;
    };
    cases.push_back({"turned", changed([](auto& v) { v[0].x = 12; }), TwoTriangles});
    cases.push_back({"two colours", changed([](auto& v) { v[2].color = {255, 255, 255, 255}; }), TwoTriangles});
    cases.push_back({"texture sheared", changed([](auto& v) { v[3].u = 0.8f; }), TwoTriangles});
    cases.push_back({"between texels", changed([](auto& v) { v[0].u = v[1].u = 0.251f; }), TwoTriangles});
    cases.push_back({"no width", changed([](auto& v) { v[2].x = v[3].x = 10; }), TwoTriangles});
    cases.push_back({"one triangle twice", Sprite(), {0, 1, 2, 0, 1, 2}});
    cases.push_back({"half the rectangle", Sprite(), {0, 1, 2, 0, 2, 1}});
    cases.push_back({"an index past the vertices", Sprite(), {0, 1, 2, 2, 7, 0}});
    for (const Case& c : cases) {
        EXPECT_FALSE(QuadCopy::Find(c.vertices, c.indices, 64, 32)) << c.what;
    }
}

// The panel's corner triangle that SDL 2's software renderer could not draw: a 512 x 1300
// texture's texels stretched over most of a 720 x 1280 target.
TEST(QuadCopyTest, TheSoftwareRendererDrawsStretchedSpritesOfALargeSheet) {
    auto renderer = Engine::SdlRenderer::Offscreen({720, 1280});
    std::vector<std::uint8_t> pixels(512 * 1300 * 4, 200);
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    const Engine::TextureId texture = renderer->CreateTexture(512, 1300, Engine::TextureFormat::Rgba8, pixels);
    const Color32 white{255, 255, 255, 255};
    const std::vector<Vertex2D> vertices = {{24, 690, white, 0.443359375f, 0.923846126f},
                                            {24, 24, white, 0.443359375f, 0.726923048f},
                                            {696, 24, white, 0.943359375f, 0.726923048f},
                                            {696, 690, white, 0.943359375f, 0.923846126f}};
    renderer->BeginFrame({0, 0, 0, 255});
    renderer->Draw(Engine::DrawBatch{texture, vertices, TwoTriangles, {}});
    const Engine::RgbaImage frame = renderer->ReadPixels();
    EXPECT_EQ(frame.pixels[(300 * 720 + 360) * 4], 200);
    renderer->EndFrame();
}

} // namespace
