/*
 * Checks which parts of the screen must be drawn again when one frame's list of quads follows
 * another. Frame() turns plain rectangles and colours into a finished FrameList, and ChangedAreas
 * compares two such lists. It returns the areas to redraw, or no value when the whole frame has to
 * be drawn. The first test checks the areas in both directions, so returning too little or too
 * much fails, and the second checks when the comparison gives up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/internal/FrameChanges.h"
#include "engine/render/internal/FrameList.h"

namespace {

using Engine::Color32;
using Engine::PixelRect;
using Engine::Detail::FrameList;

// 20,000 pixels in all, the measure for how much of the screen a change covers in the last test.
constexpr Engine::Vector2Int Screen{200, 100};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Red{200, 30, 30, 255};
constexpr Color32 Blue{30, 30, 200, 128};

struct Quad {
    PixelRect rect;
    Color32 color;
};

// A finished list of untextured quads, one item each, in order.
FrameList Frame(const std::vector<Quad>& quads, Color32 clear = Black) {
    FrameList frame;
    frame.Reset(Screen, clear);
    for (const Quad& quad : quads) {
        frame.Use({}, std::nullopt);
        frame.BeginItem();
        // Read before this quad's vertices are pushed, so it is the index of its first corner.
        // Without the offset, later quads would reuse the corners of the first.
        const std::uint32_t base = frame.VertexBase();
        const auto x0 = static_cast<float>(quad.rect.x);
        const auto y0 = static_cast<float>(quad.rect.y);
        const auto x1 = static_cast<float>(quad.rect.x + quad.rect.width);
        const auto y1 = static_cast<float>(quad.rect.y + quad.rect.height);
        for (const Engine::Vertex2D& vertex : {Engine::Vertex2D{x0, y0, quad.color}, Engine::Vertex2D{x1, y0, quad.color},
                                               Engine::Vertex2D{x1, y1, quad.color}, Engine::Vertex2D{x0, y1, quad.color}}) {
            frame.PushVertex(vertex);
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const std::uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u}) {
            frame.PushIndex(base + index);
        }
    }
    frame.Finish();
    return frame;
}

struct Case {
    const char* name;
    std::vector<Quad> before;
    std::vector<Quad> after;
    std::vector<PixelRect> changed;   // each must lie inside one area
    std::vector<PixelRect> unchanged; // none may reach into an area
};

const PixelRect A{10, 10, 20, 20};
const PixelRect B{60, 10, 20, 20};
const PixelRect C{120, 60, 20, 20};
// Crosses A in x 20 to 30 and y 15 to 30. Swapping the two in the drawing order changes the
// picture just there.
const PixelRect Overlap{20, 15, 20, 20};

// The areas hold what changed, and leave out quads that stood still between the changes.
TEST(FrameChangesTest, TheAreasHoldEveryChangeAndLeaveOutWhatStoodStill) {
    // A moved quad dirties both its old and its new place. In the last row one box around A and C
    // would span x 10 to 140 and y 10 to 80 and swallow B, so separate areas are required. With
    // "added below", C goes from first to second in the list yet still counts as unchanged, so
    // quads can't be matched by index alone.
    const Case cases[] = {
        {"nothing changed", {{A, Red}, {B, Blue}}, {{A, Red}, {B, Blue}}, {}, {A, B}},
        {"moved", {{A, Red}, {C, Blue}}, {{B, Red}, {C, Blue}}, {A, B}, {C}},
        {"recoloured", {{A, Red}, {B, Blue}, {C, Red}}, {{A, Red}, {B, Red}, {C, Red}}, {B}, {A, C}},
        {"removed", {{A, Red}, {B, Blue}, {C, Red}}, {{A, Red}, {C, Red}}, {B}, {A, C}},
        {"added on top", {{A, Red}}, {{A, Red}, {C, Blue}}, {C}, {A}},
        {"added below", {{C, Blue}}, {{A, Red}, {C, Blue}}, {A}, {C}},
        {"drawn in the other order", {{A, Red}, {Overlap, Blue}, {C, Red}}, {{Overlap, Blue}, {A, Red}, {C, Red}}, {PixelRect::Intersection(A, Overlap)}, {C}},
        {"changed at both ends", {{A, Red}, {B, Blue}, {C, Red}}, {{A, Blue}, {B, Blue}, {C, Blue}}, {A, C}, {B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<PixelRect>> areas = Engine::Detail::ChangedAreas(Frame(c.before), Frame(c.after));
        // An empty optional means a full redraw, which is wrong for these small changes. An empty
        // list is a valid answer and fits the first row.
        ASSERT_TRUE(areas);
        for (const PixelRect& rect : c.changed) {
            // One area has to contain the rectangle whole; being covered by several together isn't
            // enough.
            bool held = false;
            for (const PixelRect& area : *areas) {
                held = held || area.Contains(rect);
            }
            EXPECT_TRUE(held) << rect.x << "," << rect.y;
        }
        for (const PixelRect& rect : c.unchanged) {
            for (const PixelRect& area : *areas) {
                EXPECT_TRUE(PixelRect::Intersection(area, rect).Empty()) << rect.x << "," << rect.y << " in " << area.x << "," << area.y << " "
                                                                         << area.width << "x" << area.height;
            }
        }
    }
}

// Another clear colour, or a change over much of the screen, draws the whole frame.
TEST(FrameChangesTest, AnotherClearColourOrAChangeOverMuchOfTheScreenDrawsTheWholeFrame) {
    // The quads are identical, but the clear colour shows wherever no quad is.
    EXPECT_FALSE(Engine::Detail::ChangedAreas(Frame({{A, Red}}), Frame({{A, Red}}, Color32{10, 10, 10, 255})));
    // The added quad covers 160 * 80 = 12,800 of 20,000 pixels, 64 percent, and forces a full
    // redraw. The one below covers 4,000, or 20 percent, and stays a partial one.
    EXPECT_FALSE(Engine::Detail::ChangedAreas(Frame({{A, Red}}), Frame({{A, Red}, {{0, 0, 160, 80}, Blue}})));
    EXPECT_TRUE(Engine::Detail::ChangedAreas(Frame({{A, Red}}), Frame({{A, Red}, {{0, 0, 100, 40}, Blue}})));
}

} // namespace
