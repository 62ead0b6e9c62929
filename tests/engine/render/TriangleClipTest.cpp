#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/internal/TriangleClip.h"

namespace {

using Engine::Color32;
using Engine::DrawBatch;
using Engine::Vertex2D;

constexpr Color32 White{255, 255, 255, 255};

TEST(TriangleClipTest, TrianglesInsideAreLeftAloneAndCrossingOnesAreCutWithTheirAttributes) {
    Engine::Detail::TriangleClip clip;
    const std::vector<Vertex2D> inside = {{10, 10, White, 0, 0}, {90, 10, White, 1, 0}, {10, 90, White, 0, 1}};
    const std::vector<std::uint32_t> triangle = {0, 1, 2};
    EXPECT_FALSE(clip.Clip(DrawBatch{1, inside, triangle, {}}, {0, 0, 100, 100}));

    // Half of this triangle lies left of the rect: the cut keeps a quad whose new corners take
    // the texture coordinates and colours of the points where the edges cross x = 0.
    const std::vector<Vertex2D> crossing = {
        {-100, 0, {0, 0, 0, 255}, 0, 0}, {100, 0, {200, 100, 0, 255}, 1, 0}, {100, 100, White, 1, 1}};
    ASSERT_TRUE(clip.Clip(DrawBatch{1, crossing, triangle, {}}, {0, 0, 200, 200}));
    ASSERT_EQ(clip.Vertices().size(), 4u);
    ASSERT_EQ(clip.Indices().size(), 6u);
    float minU = 1;
    for (const Vertex2D& v : clip.Vertices()) {
        EXPECT_GE(v.x, 0.0f);
        if (v.y == 0 && v.x == 0) {
            EXPECT_FLOAT_EQ(v.u, 0.5f);
            EXPECT_EQ(v.color, (Color32{100, 50, 0, 255}));
        }
        minU = std::min(minU, v.u);
    }
    EXPECT_FLOAT_EQ(minU, 0.5f) << "nothing left of the cut";

    const std::vector<Vertex2D> outside = {{-50, -50, White, 0, 0}, {-10, -50, White, 1, 0}, {-50, -10, White, 0, 1}};
    ASSERT_TRUE(clip.Clip(DrawBatch{1, outside, triangle, {}}, {0, 0, 100, 100}));
    EXPECT_TRUE(clip.Indices().empty()) << "a triangle wholly outside leaves nothing";
}

// SDL 2's software renderer crashes on textured triangles reaching far past its target; the
// renderer cuts them to the target first, so drawing them shows the texture and nothing breaks.
TEST(TriangleClipTest, TheSoftwareRendererDrawsTexturedQuadsFarLargerThanItsTarget) {
    auto renderer = Engine::SdlRenderer::Offscreen({80, 50});
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 200);
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    const Engine::TextureId texture = renderer->CreateTexture(16, 16, Engine::TextureFormat::Rgba8, pixels);
    const std::vector<std::uint32_t> quad = {0, 1, 2, 2, 3, 0};
    for (const float reach : {100.0f, 1000.0f, 20000.0f}) {
        const std::vector<Vertex2D> vertices = {{40 - reach, 25 + reach, White, 0, 1},
                                                {40 - reach, 25 - reach, White, 0, 0},
                                                {40 + reach, 25 - reach, White, 1, 0},
                                                {40 + reach, 25 + reach, White, 1, 1}};
        // The same square turned by 45 degrees is drawn as triangles, not copied as a rectangle
        // (SDL 2.26's rasteriser can still fail on turned triangles many times the target's size).
        const std::vector<Vertex2D> diamond = {{40 - reach, 25, White, 0, 1},
                                               {40, 25 - reach, White, 0, 0},
                                               {40 + reach, 25, White, 1, 0},
                                               {40, 25 + reach, White, 1, 1}};
        std::vector<const std::vector<Vertex2D>*> shapes = {&vertices};
        if (reach <= 1000.0f) {
            shapes.push_back(&diamond);
        }
        for (const std::vector<Vertex2D>* shape : shapes) {
            renderer->BeginFrame({0, 0, 0, 255});
            renderer->Draw(DrawBatch{texture, *shape, quad, {}});
            const Engine::RgbaImage frame = renderer->ReadPixels();
            const std::size_t centre = (25 * 80 + 40) * 4;
            EXPECT_EQ(frame.pixels[centre], 200) << "reach " << reach;
            renderer->EndFrame();
        }
    }
}

} // namespace
