#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/util/RectTransformExtensions.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

class RectTransformExtensionsTest : public ::testing::Test {
protected:
    RectTransformExtensionsTest() {
        Engine::SceneManager::CreateScene("Test");
        parent = &GameObject::CreateUI("Parent");
        child = &GameObject::CreateUI("Child", parent->GetTransform());
        // A 200 x 100 parent, scaled 2 x 3 in the world.
        Rect(*parent).SetSizeDelta({200, 100});
        parent->GetTransform().SetLocalScale({2, 3, 1});
    }
    static RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

    Engine::Runtime runtime;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(RectTransformExtensionsTest, AResetRectStretchesOverItsParent) {
    RectTransform& rect = Rect(*child);
    rect.SetAnchorMin({0.2f, 0.7f});
    rect.SetAnchorMax({0.3f, 0.9f});
    rect.SetSizeDelta({13, 17});
    rect.SetAnchoredPosition({-4, 9});

    Korvo::RectTransformExtensions::ResetRectTransform(rect);

    EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(Korvo::RectTransformExtensions::GetWorldCorners(rect), Rect(*parent).GetWorldCorners());
}

TEST_F(RectTransformExtensionsTest, TheWorldSizeIncludesTheScalesAbove) {
    RectTransform& rect = Rect(*child);
    rect.SetSizeDelta({40, 20});
    const Engine::Vector2 size = Korvo::RectTransformExtensions::GetWorldSize(rect);
    EXPECT_FLOAT_EQ(size.x, 80.0f);
    EXPECT_FLOAT_EQ(size.y, 60.0f);
}

} // namespace
