#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/EngineTestFixture.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::Vector2;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// A 300 × 200 viewport whose bottom-left corner is at the screen's origin, holding a 1200 × 200
// strip anchored and pivoted at its left edge: it scrolls from x = 0 to x = -900.
class ScrollRectTest : public EngineTest {
protected:
    ScrollRectTest() {
        RectTransform& view = RectOf(area);
        view.SetPivot({0, 0});
        view.SetSizeDelta({300, 200});
        RectTransform& strip = RectOf(content);
        strip.SetAnchorMin({0, 0});
        strip.SetAnchorMax({0, 0});
        strip.SetPivot({0, 0});
        strip.SetSizeDelta({1200, 200});
        scroll.content = strip;
        scroll.vertical = false;
    }

    float X() const { return RectOf(content).AnchoredPosition().x; }

    // A left drag from `from` by `by` in `steps` frames.
    void Drag(Vector2 from, Vector2 by, int steps) {
        Engine::PointerEventData pointer;
        pointer.position = from;
        scroll.OnBeginDrag(pointer);
        for (int i = 1; i <= steps; ++i) {
            pointer.position = from + by * (static_cast<float>(i) / static_cast<float>(steps));
            scroll.OnDrag(pointer);
            Step();
        }
        scroll.OnEndDrag(pointer);
    }

    GameObject& area = GameObject::CreateUI("Area");
    GameObject& content = GameObject::CreateUI("Content", area.GetTransform());
    ScrollRect& scroll = area.AddComponent<ScrollRect>();
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAlongItsAxesOnly) {
    scroll.inertia = false;
    Drag({150, 100}, {-250, 40}, 5);
    EXPECT_FLOAT_EQ(X(), -250.0f);
    EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 0.0f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 250.0f / 900.0f, 1e-5f);
    Step(10);
    EXPECT_FLOAT_EQ(X(), -250.0f); // no inertia: it stays where it was let go
}

TEST_F(ScrollRectTest, PastTheEdgeAnElasticAreaStretchesLessAndPullsBackAClampedOneStops) {
    Drag({150, 100}, {120, 0}, 4); // 120 past the left edge
    const float stretched = X();
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 120.0f * 0.5f);
    Step(64); // about ten times the elasticity: back in bounds
    EXPECT_NEAR(X(), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scroll.Velocity().x, 0.0f);

    scroll.movementType = ScrollRect::MovementType::Clamped;
    Drag({150, 100}, {-2000, 0}, 4);
    EXPECT_FLOAT_EQ(X(), -900.0f);
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    Drag({150, 100}, {-200, 0}, 4);
    Step(64);
    EXPECT_LT(X(), -1000.0f);
}

TEST_F(ScrollRectTest, WithInertiaAFlickGlidesOnAndSlowsDown) {
    Drag({250, 100}, {-120, 0}, 4); // 30 units a frame, 1920 a second
    const float released = X();
    const float speed = scroll.Velocity().x;
    EXPECT_LT(speed, -500.0f);
    Step();
    const float first = X() - released;
    EXPECT_LT(first, 0.0f);
    Step(10);
    EXPECT_GT(scroll.Velocity().x, speed); // slower
    EXPECT_LT(X(), released + first * 5);

    scroll.SetVelocity({0, 0});
    scroll.SetNormalizedPosition({1, 0});
    EXPECT_NEAR(X(), -900.0f, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheOneAxisTheAreaMovesAlong) {
    scroll.movementType = ScrollRect::MovementType::Clamped;
    Engine::PointerEventData wheel;
    wheel.scrollDelta = {0, -3}; // three lines down
    scroll.scrollSensitivity = 20;
    scroll.OnScroll(wheel);
    EXPECT_FLOAT_EQ(X(), 0.0f); // held at the start by the clamp
    wheel.scrollDelta = {0, 3};
    scroll.OnScroll(wheel);
    EXPECT_FLOAT_EQ(X(), -60.0f);
}

} // namespace
} // namespace EngineTests
