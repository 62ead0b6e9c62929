#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::Color32;
using Engine::Vector2;

class RenderScaleTest : public RenderTest {
protected:
    ~RenderScaleTest() override { Engine::FrameSettings::Main() = {}; }

    // A camera clearing to blue with a red square before it, and a canvas with a green image.
    void MakeWorldAndCanvas() {
        Engine::GameObject& camera = Engine::GameObject::Create("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().SetBackgroundColor(Engine::Color::FromColor32(Blue));
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetColors({Red, Red, Red, Red});
        mesh->SetTriangles({0, 1, 2, 2, 3, 0});
        Engine::GameObject::Create("Square").AddComponent<Engine::MeshRenderer>().SetMesh(mesh);
        MakeImage(MakeCanvas("Canvas"), "Panel", Green);
    }

    // The colours drawn in scaled passes and those drawn at full size.
    std::pair<std::vector<Color32>, std::vector<Color32>> ColorsByPass(Vector2 expectedScale) const {
        std::pair<std::vector<Color32>, std::vector<Color32>> split;
        for (const auto& batch : renderer.Batches()) {
            const bool scaled = batch.scale != Vector2{1, 1};
            if (scaled) {
                EXPECT_EQ(batch.scale, expectedScale);
            }
            for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                auto& colors = scaled ? split.first : split.second;
                const Color32 c = batch.vertices[batch.indices[i]].color;
                if (colors.empty() || colors.back() != c) {
                    colors.push_back(c);
                }
            }
        }
        return split;
    }
};

TEST_F(RenderScaleTest, TheCamerasDrawAtTheRenderScaleAndTheCanvasesAtFullSize) {
    MakeWorldAndCanvas();
    struct Case {
        Vector2 renderScale;
        Vector2 drawnAt; // the scaled pass's factors; (1, 1) for none
    };
    const Case cases[] = {
        {{0.5f, 0.75f}, {0.5f, 0.75f}},
        {{1, 1}, {1, 1}},
        {{0.8f, 1}, {0.8f, 1}},
        {{0, 2}, {1, 1}}, // factors outside (0, 1] count as 1
    };
    int presented = renderer.FramesPresented();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.renderScale.x << " x " << c.renderScale.y);
        Engine::FrameSettings::Main().renderScale = c.renderScale;
        Step();
        EXPECT_GT(renderer.FramesPresented(), presented) << "a new scale draws the still scene again";
        presented = renderer.FramesPresented();
        const auto [scaled, full] = ColorsByPass(c.drawnAt);
        if (c.drawnAt == Vector2{1, 1}) {
            EXPECT_TRUE(scaled.empty());
            EXPECT_EQ(full, (std::vector<Color32>{Blue, Red, Green}));
        } else {
            EXPECT_EQ(scaled, (std::vector<Color32>{Blue, Red}));
            EXPECT_EQ(full, (std::vector<Color32>{Green}));
        }
    }
}

// Columns of row 8 whose red is neither 0 nor 255, within [from, to).
int BlurredColumns(const Engine::RgbaImage& image, int from, int to) {
    int blurred = 0;
    for (int x = from; x < to; ++x) {
        const std::uint8_t red = image.At(x, 8).r;
        blurred += red != 0 && red != 255 ? 1 : 0;
    }
    return blurred;
}

TEST(RenderScalePixelsTest, AScaledPassIsDrawnSmallerAndStretchedOverTheOutput) {
    const std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({64, 16});
    auto bar = [&renderer](float x0, float x1) {
        const std::vector<Engine::Vertex2D> vertices{{x0, 0, White}, {x1, 0, White}, {x1, 16, White}, {x0, 16, White}};
        const std::vector<std::uint32_t> indices{0, 1, 2, 2, 3, 0};
        renderer->Draw({0, vertices, indices, std::nullopt});
    };
    for (const bool scaled : {false, true}) {
        SCOPED_TRACE(scaled);
        renderer->BeginFrame({0, 0, 0, 255});
        if (scaled) {
            renderer->BeginScaledPass({0.25f, 0.25f}, {0, 0, 0, 255});
        }
        bar(21, 29);
        if (scaled) {
            renderer->EndScaledPass();
        }
        bar(41, 49);
        const Engine::RgbaImage image = renderer->ReadPixels();
        renderer->EndFrame();
        ASSERT_EQ(image.width, 64);
        // At a quarter of the size the world's bar covers two buffer pixels, stretched with soft edges.
        EXPECT_EQ(BlurredColumns(image, 10, 36) >= 2, scaled);
        EXPECT_EQ(BlurredColumns(image, 36, 64), 0) << "what follows the pass stays sharp";
    }
    EXPECT_THROW(renderer->EndScaledPass(), Engine::InvalidOperationError);
}

} // namespace
