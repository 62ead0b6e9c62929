// RectMask: what lies below a mask is clipped to the mask's box on the screen, nested masks to
// the overlap of theirs, and the pointer finds only what is left visible.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/RectMask.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::GameObject;
using Engine::PixelRect;

using RectMaskTest = RenderTest;
using Hits = std::vector<Engine::Ref<Engine::Graphic>>;

// The clip of the batch that draws `color`.
std::optional<PixelRect> ClipOf(const Engine::NullRenderer& renderer, Engine::Color32 color) {
    for (const auto& batch : renderer.Batches()) {
        for (const Engine::Vertex2D& vertex : batch.vertices) {
            if (vertex.color == color) {
                return batch.clip;
            }
        }
    }
    ADD_FAILURE() << "nothing drawn in that colour";
    return std::nullopt;
}

TEST_F(RectMaskTest, GraphicsBelowAMaskAreClippedToItAndFoundOnlyWhereVisible) {
    // On the 800 x 600 screen: the viewport spans x 350 to 450, y 250 to 350 (from the top); the
    // row sticks out above it by 80; the inner mask overlaps the viewport's right 60.
    GameObject& canvas = MakeCanvas("Canvas");
    Engine::Image& viewport = MakeImage(canvas, "Viewport", Blue, {-50, -50}, {100, 100});
    auto& mask = viewport.GetGameObject().AddComponent<Engine::RectMask>();
    Engine::Image& row = MakeImage(viewport.GetGameObject(), "Row", Red, {-50, 30}, {100, 100});
    GameObject& inner = GameObject::CreateUI("Inner", viewport.GetTransform());
    Place(RectOf(inner), {-10, -50}, {100, 100});
    inner.AddComponent<Engine::RectMask>();
    Engine::Image& nested = MakeImage(inner, "Nested", Green, {-50, -50}, {100, 100});
    Engine::Image& outside = MakeImage(canvas, "Outside", {255, 255, 0, 255}, {200, 200}, {10, 10});
    Step();

    const PixelRect box{350, 250, 100, 100};
    EXPECT_EQ(ClipOf(renderer, Blue), box) << "the mask clips its own object's graphics too";
    EXPECT_EQ(ClipOf(renderer, Red), box);
    EXPECT_EQ(ClipOf(renderer, Green), (PixelRect{390, 250, 60, 100}));
    EXPECT_EQ(ClipOf(renderer, {255, 255, 0, 255}), std::nullopt);

    // Pointer positions are pixels from the bottom-left: the row's part above the viewport is
    // hidden, so the pointer passes through it; inside, the row is on top of the viewport.
    EXPECT_EQ(frames.Raycast({400, 370}), Hits{});
    EXPECT_EQ(frames.Raycast({360, 340}), (Hits{&row, &viewport}));
    EXPECT_EQ(frames.Raycast({440, 290}), (Hits{&nested, &viewport}));
    EXPECT_EQ(frames.Raycast({470, 290}), Hits{}) << "the nested image past the outer mask's edge";
    EXPECT_EQ(frames.Raycast({605, 505}), Hits{&outside});

    // Disabled, the mask clips nothing.
    mask.SetEnabled(false);
    Step();
    EXPECT_EQ(ClipOf(renderer, Red), std::nullopt);
    EXPECT_EQ(frames.Raycast({400, 370}), Hits{&row});
}

} // namespace
