// FlagImage: a flag drawn as twenty strips over the flag's share of a 512-pixel-wide texture.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/ui/FlagImage.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using Zemlo::UI::FlagImage;

std::shared_ptr<const Engine::Sprite> FlagSprite(int width, int height) {
    return Engine::Sprite::Create(Engine::Texture2D::Create(width, height, Engine::TextureFormat::Rgba8));
}

class FlagImageTest : public EngineTests::EngineTest {
protected:
    FlagImage& flag = Engine::GameObject::CreateUI("Flag").AddComponent<FlagImage>();
};

TEST_F(FlagImageTest, DrawsNothingWithoutASprite) {
    EXPECT_TRUE(flag.MeshFor({-100, -50, 200, 100}).Vertices().empty());
}

// Strip i spans u0 + i s to u0 + (i + 1) s, with m = (512 - width) / 512, u0 = m / 2 and
// s = (1 - m) / 20; every strip runs the full height, the texture's bottom row at the bottom.
TEST_F(FlagImageTest, TwentyFullHeightStripsSpanTheFlagsShareOfTheTexture) {
    struct Case {
        int textureWidth;
        float firstU;
        float stripU;
    };
    const std::vector<Case> cases = {
        {512, 0.0f, 1.0f / 20},
        {320, 0.1875f, 0.03125f},
        {256, 0.25f, 0.025f},
    };
    flag.SetPreserveAspect(false);
    flag.SetColor({1, 0.5f, 0, 1});
    const Engine::Rect rect{-100, -50, 200, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textureWidth);
        flag.SetSprite(FlagSprite(c.textureWidth, 384));
        const Engine::GraphicMesh& mesh = flag.MeshFor(rect);
        ASSERT_EQ(mesh.Vertices().size(), 4u * FlagImage::NumOfStrips);
        ASSERT_EQ(mesh.Indices().size(), 6u * FlagImage::NumOfStrips);
        ASSERT_EQ(mesh.Runs().size(), 1u);
        EXPECT_EQ(mesh.Runs().front().texture, flag.GetSprite()->Texture());
        for (int i = 0; i < FlagImage::NumOfStrips; ++i) {
            SCOPED_TRACE(i);
            const Engine::UIVertex* quad = &mesh.Vertices()[static_cast<std::size_t>(i) * 4];
            const float left = -100 + 10.0f * static_cast<float>(i);
            // bottom-left, top-left, top-right, bottom-right
            EXPECT_FLOAT_EQ(quad[0].position.x, left);
            EXPECT_FLOAT_EQ(quad[2].position.x, left + 10);
            EXPECT_FLOAT_EQ(quad[0].position.y, -50);
            EXPECT_FLOAT_EQ(quad[1].position.y, 50);
            EXPECT_NEAR(quad[0].uv.x, c.firstU + static_cast<float>(i) * c.stripU, 1e-6f);
            EXPECT_NEAR(quad[3].uv.x, c.firstU + static_cast<float>(i + 1) * c.stripU, 1e-6f);
            EXPECT_FLOAT_EQ(quad[0].uv.y, 1);
            EXPECT_FLOAT_EQ(quad[1].uv.y, 0);
            for (int corner = 0; corner < 4; ++corner) {
                EXPECT_EQ(quad[corner].color, (Engine::Color{1, 0.5f, 0, 1}).ToColor32());
            }
        }
    }
}

// With the aspect kept, the strips shrink to the flag's shape, placed by the pivot (the rects
// are those the pivots give a 400 x 100 or 80 x 200 rect).
TEST_F(FlagImageTest, KeepingTheAspectFitsTheStripsInsideTheRect) {
    flag.SetSprite(FlagSprite(512, 384)); // 4 : 3
    flag.SetPreserveAspect(true);
    struct Case {
        Engine::Vector2 pivot;
        Engine::Rect rect;
        Engine::Rect drawn;
    };
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {-200, -50, 400, 100}, {-200 + (400 - 400.0f / 3) / 2, -50, 400.0f / 3, 100}},
        {{0, 0.5f}, {0, -50, 400, 100}, {0, -50, 400.0f / 3, 100}},
        {{0.5f, 0.5f}, {-40, -100, 80, 200}, {-40, -100 + (200 - 60) / 2.0f, 80, 60}},
    };
    auto& rect = static_cast<Engine::RectTransform&>(flag.GetTransform());
    for (const Case& c : cases) {
        rect.SetPivot(c.pivot);
        const Engine::GraphicMesh& mesh = flag.MeshFor(c.rect);
        ASSERT_EQ(mesh.Vertices().size(), 4u * FlagImage::NumOfStrips);
        const Engine::UIVertex& first = mesh.Vertices().front();
        const Engine::UIVertex& lastTopRight = mesh.Vertices()[mesh.Vertices().size() - 2];
        EXPECT_NEAR(first.position.x, c.drawn.x, 1e-3f);
        EXPECT_NEAR(first.position.y, c.drawn.y, 1e-3f);
        EXPECT_NEAR(lastTopRight.position.x, c.drawn.x + c.drawn.width, 1e-3f);
        EXPECT_NEAR(lastTopRight.position.y, c.drawn.y + c.drawn.height, 1e-3f);
    }
}

} // namespace
