#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using EngineTests::EngineTest;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// A 200 x 100 parent centred on its pivot: its rect is (-100, -50) to (100, 50).
class RectTransformTest : public EngineTest {
protected:
    RectTransformTest() {
        RectOf(parent).SetSizeDelta({200, 100});
        RectOf(parent).SetAnchoredPosition({0, 0});
    }
    GameObject& parent = GameObject::CreateUI("Parent");
    GameObject& child = GameObject::CreateUI("Child", parent.GetTransform());
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;              // expected, in the child's space
    Vector2 localPosition;  // expected, in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectInItsParent) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {-20, -10, 40, 20}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {5, 6}, {0, 0, 40, 20}, {-95, -44}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, -6}, {-40, -20, 40, 20}, {95, 44}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {0, 0}},
        {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-100, -30, 200, 30}, {0, 50}},
        {"a stretched middle band, pivot at its corner", {0.25f, 0}, {0.75f, 1}, {0, 0}, {10, 0}, {3, 4},
         {0, 0, 110, 100}, {-47, -46}},
    };
    RectTransform& rect = RectOf(child);
    for (const LayoutCase& c : cases) {
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect.GetRect(), c.rect) << c.name;
        EXPECT_EQ(rect.LocalPosition().ToVector2(), c.localPosition) << c.name;
    }
}

TEST_F(RectTransformTest, WorldCornersRunFromBottomLeftClockwiseThroughTheParentsTransform) {
    parent.GetTransform().SetLocalPosition({300, 200, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& rect = RectOf(child);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({40, 20});
    rect.SetAnchoredPosition({5, 6});
    const std::array<Vector3, 4> expected{Vector3{110, 112, 0}, Vector3{110, 152, 0}, Vector3{190, 152, 0},
                                          Vector3{190, 112, 0}};
    EXPECT_EQ(rect.GetWorldCorners(), expected);
}

TEST_F(RectTransformTest, TheAnchoredPositionHoldsWhenTheParentResizes) {
    RectTransform& rect = RectOf(child);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition({-5, -5});
    RectOf(parent).SetSizeDelta({400, 300});
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    EXPECT_EQ(corners[2], (Vector3{195, 145, 0})) << "the top-right corner follows the parent's";
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-5, -5}));
}

TEST_F(RectTransformTest, SettingThePositionMovesTheAnchoredPosition) {
    RectTransform& rect = RectOf(child);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetLocalPosition({10, 20, 3});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{110, 70}));
    EXPECT_EQ(rect.LocalPosition(), (Vector3{10, 20, 3})) << "z is the transform's own";

    rect.SetPosition({0, 0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 50}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionAsAnAnchoredPosition) {
    GameObject& other = GameObject::CreateUI("Other");
    RectOf(other).SetSizeDelta({50, 50});
    other.GetTransform().SetLocalPosition({1000, 0, 0});
    RectTransform& rect = RectOf(child);
    rect.SetAnchoredPosition({7, 0});
    const Vector3 before = rect.Position();
    rect.SetParent(&other.GetTransform(), true);
    EXPECT_EQ(rect.Position(), before);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{7 - 1000, 0}));
}

TEST_F(EngineTest, AParentWithoutARectTransformCountsAsAnEmptyRect) {
    GameObject& plain = GameObject::Create("Plain");
    GameObject& ui = GameObject::CreateUI("UI", plain.GetTransform());
    RectTransform& rect = RectOf(ui);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({30, 40});
    EXPECT_EQ(rect.GetRect(), (Rect{-15, -20, 30, 40}));
    EXPECT_EQ(dynamic_cast<RectTransform*>(&plain.GetTransform()), nullptr);
    EXPECT_EQ(&ui.GetTransform(), ui.GetComponent<Engine::Transform>()) << "the RectTransform is the transform";
}

} // namespace
