/*
 * Tests canvases from scale arithmetic through to draw order, fading, sprite meshes and hit tests.
 * The scaler tests call ScaleFactorFor directly and the sprite tests ask the Image for its rect
 * and mesh, so neither needs a frame. The others build a small scene, call Step() to have it laid
 * out and drawn, and then read the renderer's batches, DrawnColors() or frames.Raycast(). Batches
 * describe the last drawn frame, so a change to the scene needs another Step() before it can be
 * checked. Several tests go on changing one scene, which makes the order of their blocks matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::CanvasGroup;
using Engine::CanvasScaleMode;
using Engine::CanvasScaler;
using Engine::Color;
using Engine::Color32;
using Engine::GameObject;
using Engine::Image;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;

using CanvasTest = RenderTest;

// Compares texture coordinates with a tolerance, because they are quotients such as 34/40 that
// floats can't hold exactly. Positions in these tests come out as exact floats and use EXPECT_EQ
// instead.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
}

TEST(CanvasScaler, ScalesWithTheScreenMatchingWidthHeightOrALogarithmicBlend) {
    struct Case {
        Vector2Int screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1 the height ratio, and values between blend their
    // logarithms. For 1600 x 600 against 800 x 600 the ratios are 2 and 1, so halfway gives sqrt(2
    // * 1). For 400 x 1200 they are 0.5 and 2, whose logarithms cancel to give 1, where a plain
    // average would give 1.25. A 0 x 0 screen has no usable ratio and falls back to 1.
    const Case cases[] = {
        {{1600, 1200}, 0, 2},    {{1600, 1200}, 1, 2},          {{1600, 600}, 0, 2},    {{1600, 600}, 1, 1},
        {{1600, 600}, 0.5f, std::sqrt(2.0f)},                     {{400, 1200}, 0, 0.5f}, {{400, 1200}, 1, 2},
        {{400, 1200}, 0.5f, 1}, {{0, 0}, 0.5f, 1},
    };
    CanvasScaler scaler;
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // In this mode the screen size and the match value left by the loop play no part: the factor
    // that was set comes back unchanged, so exact equality holds.
    scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    EXPECT_EQ(scaler.ScaleFactorFor({1600, 600}), 1.5f);
}

// Either way round, the screen's shorter side holds the reference's shorter side.
TEST(CanvasScaler, ScalesByTheShorterSideInLandscapeAndPortrait) {
    struct Case {
        Vector2Int screen;
        float scale;
    };
    // The factor is min(width, height) of the screen over min(1280, 720) = 720. So 1080 x 2340
    // gives 1080 / 720 = 1.5, the same as 1920 x 1080, and the square gives 640 / 720. A screen
    // with a zero side yields 1, not 0, which would collapse the canvas.
    const Case cases[] = {
        {{1280, 720}, 1}, {{720, 1280}, 1}, {{1920, 1080}, 1.5f}, {{1080, 2340}, 1.5f}, {{640, 640}, 640.0f / 720.0f}, {{0, 720}, 1},
    };
    CanvasScaler scaler;
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithShorterSide);
    scaler.SetReferenceResolution({1280, 720});
    for (const Case& c : cases) {
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInCanvasUnits) {
    // Twice the reference size on both axes, so the scale is 2 whatever the scaler's match value
    // is.
    renderer.SetOutputSize({1600, 1200});
    GameObject& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    // 100 x 50 canvas units in the top-right corner.
    Image& image = MakeImage(canvas, "Corner", Red);
    auto& rect = RectOf(image.GetGameObject());
    // Anchors and pivot all at (1, 1) pin the image's top-right corner to the canvas's, so the
    // zero anchored position below leaves no gap and the size extends left and down.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 50});
    rect.SetAnchoredPosition({0, 0});
    Step();

    EXPECT_EQ(canvas.GetComponent<Engine::Canvas>()->ScaleFactor(), 2.0f);
    // The canvas is 1600 / 2 by 1200 / 2 units, and its rect is measured from a pivot in the
    // middle, hence the origin at (-400, -300).
    EXPECT_EQ(RectOf(canvas).GetRect(), (Rect{-400, -300, 800, 600}));
    ASSERT_EQ(renderer.Batches().size(), 1u);
    // The bounds start inside out, beyond any coordinate of this screen, so the first vertex
    // replaces all four. Taking the extremes keeps the check independent of the order of the
    // vertices.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Engine::Vertex2D& v : renderer.Batches()[0].vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    // The 100 x 50 units become 200 x 100 pixels, so the left edge is at 1600 - 200 = 1400. The
    // top is 0 because vertices count y downwards, while canvas units count it upwards.
    EXPECT_EQ((Rect{left, top, right - left, bottom - top}), (Rect{1400, 0, 200, 100})) << "pixels from the top-left";
}

TEST_F(CanvasTest, CanvasGroupAlphasMultiplyDownTheHierarchy) {
    struct Case {
        float outer;
        float inner;
        bool innerEnabled;
        float graphicAlpha;
        std::uint8_t drawnAlpha;
    };
    // The drawn alpha is the product of the group and graphic alphas times 255, rounded: 0.5 gives
    // 127.5 and so 128, 0.5 * 0.5 * 0.8 gives 51, and 0.25 * 0.5 gives 31.875 and so 32. A
    // disabled group counts as 1, which is why the fifth row draws 128 and not 64.
    const Case cases[] = {
        {1, 1, true, 1, 255},      {0.5f, 1, true, 1, 128},    {0.5f, 0.5f, true, 1, 64},
        {0.5f, 0.5f, true, 0.8f, 51}, {0.5f, 0.5f, false, 1, 128}, {0.25f, 1, true, 0.5f, 32},
    };
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& outer = GameObject::CreateUI("Outer", canvas.GetTransform());
    GameObject& inner = GameObject::CreateUI("Inner", outer.GetTransform());
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    Image& image = MakeImage(inner, "Image", Red);
    for (const Case& c : cases) {
        outerGroup.SetAlpha(c.outer);
        innerGroup.SetAlpha(c.inner);
        innerGroup.SetEnabled(c.innerEnabled);
        image.SetColor({1, 0, 0, c.graphicAlpha});
        Step();
        ASSERT_EQ(renderer.Batches().size(), 1u);
        for (const Engine::Vertex2D& v : renderer.Batches()[0].vertices) {
            EXPECT_EQ(v.color.a, c.drawnAlpha) << c.outer << " x " << c.inner << " x " << c.graphicAlpha;
        }
        // AlphaInHierarchy covers the groups alone. The graphic's own alpha is multiplied in when
        // it is drawn, so it is absent from the expected value.
        EXPECT_NEAR(CanvasGroup::AlphaInHierarchy(image.GetGameObject()), c.outer * (c.innerEnabled ? c.inner : 1), 1e-6f);
    }
}

// Fading and blocking are separate: alpha removes the geometry, while SetBlocksRaycasts decides
// about hits. The image spans (400, 300) to (410, 310) on the screen, so the point (405, 305) is
// its middle.
TEST_F(CanvasTest, AGroupAtZeroAlphaDrawsNothingButStillCatchesThePointer) {
    GameObject& canvas = MakeCanvas("Canvas");
    canvas.AddComponent<CanvasGroup>().SetAlpha(0);
    Image& image = MakeImage(canvas, "Image", Red, {0, 0}, {10, 10});
    Step();
    EXPECT_TRUE(renderer.Batches().empty());
    EXPECT_EQ(frames.Raycast({405, 305}), (std::vector<Engine::Ref<Engine::Graphic>>{&image}));
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderAndEachInHierarchyOrder) {
    // A (order 1): a1 with its child a2. B (order 0): b1, a nested canvas N with n1, b2, and a
    // nested canvas O overriding the sorting with order 2, holding o1.
    GameObject& a = MakeCanvas("A", 1);
    Image& a1 = MakeImage(a, "a1", Red);
    MakeImage(a1.GetGameObject(), "a2", Green);
    GameObject& b = MakeCanvas("B", 0);
    MakeImage(b, "b1", Blue);
    GameObject& n = GameObject::CreateUI("N", b.GetTransform());
    n.AddComponent<Engine::Canvas>().SetSortingOrder(10); // nested without override: the order is ignored
    MakeImage(n, "n1", Yellow);
    MakeImage(b, "b2", Cyan);
    GameObject& o = GameObject::CreateUI("O", b.GetTransform());
    auto& overriding = o.AddComponent<Engine::Canvas>();
    overriding.SetOverrideSorting(true);
    overriding.SetSortingOrder(2);
    MakeImage(o, "o1", Magenta);
    Step();
    // B with order 0 comes first as b1, n1, b2, with N's contents in their hierarchy place. A with
    // order 1 follows as a1, a2. O has left B's sequence and is sorted as a canvas of its own with
    // order 2, so o1 is last.
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Blue, Yellow, Cyan, Red, Green, Magenta}));

    // O now sorts before both roots, while A and B tie at 0. A was created first, so its images
    // move ahead of B's.
    overriding.SetSortingOrder(-1);
    a.GetComponent<Engine::Canvas>()->SetSortingOrder(0);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Magenta, Red, Green, Blue, Yellow, Cyan}))
        << "equal orders keep the scene's order";

    // O overrides its sorting but still sits below B, so disabling B's canvas hides Magenta too.
    // Overriding changes the order, not the dependence on the parent canvas.
    n.SetActive(false);
    b.GetComponent<Engine::Canvas>()->SetEnabled(false);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Red, Green})) << "a disabled canvas hides everything below it";
}

TEST_F(CanvasTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& hidden = MakeImage(canvas, "Hidden", Red);
    MakeImage(hidden.GetGameObject(), "UnderHidden", Green);
    Image& disabled = MakeImage(canvas, "Disabled", Blue);
    MakeImage(disabled.GetGameObject(), "UnderDisabled", Yellow);
    // Deactivating an object takes its children with it, so Green goes along with Red. Disabling a
    // component stops just that graphic: Blue goes, but its child still draws Yellow.
    hidden.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Yellow}));
}

TEST_F(CanvasTest, UIComponentsOnAnObjectWithoutARectTransformSaySoAndDrawNothing) {
    GameObject& canvas = MakeCanvas("Canvas");
    // Create makes an object with a plain Transform, where CreateUI gives it a RectTransform.
    GameObject& plain = GameObject::Create("Plain", canvas.GetTransform());
    plain.AddComponent<Image>();
    GameObject::Create("PlainCanvas").AddComponent<Engine::Canvas>();
    // Both messages are expected before the first Step(): they are logged when the component is
    // added, not when a frame is drawn. The count is asserted because the lines below index into
    // the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("The graphic on 'Plain' needs a RectTransform"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("The canvas on 'PlainCanvas' needs a RectTransform"), std::string::npos) << errors[1];
    // A well-formed image in the same scene shows that the two misplaced components don't stop the
    // rest of the frame.
    MakeImage(canvas, "Image", Red);
    Step();
    EXPECT_EQ(DrawnColors(), (std::vector<Color32>{Red}));
    EXPECT_TRUE(canvas.GetComponent<Engine::Canvas>()->IsRootCanvas());
}

// The sprite is scaled until its longer side fills the rect, and the spare room on the other axis
// is shared out by the pivot. A 64 x 32 sprite becomes 100 x 50; its corner is at minus pivot
// times size, so pivot (0.5, 0.5) gives (-50, -25) and pivot (1, 1) gives (-100, -50).
TEST_F(CanvasTest, PreserveAspectFitsTheSpriteInsideTheRectAlongThePivot) {
    struct Case {
        Vector2Int spriteSize;
        Vector2 pivot;
        Rect drawn;
    };
    // The rect is 100 x 100 with its pivot at the origin.
    const Case cases[] = {
        {{64, 32}, {0.5f, 0.5f}, {-50, -25, 100, 50}},
        {{64, 32}, {0, 0}, {0, 0, 100, 50}},
        {{64, 32}, {1, 1}, {-100, -50, 100, 50}},
        {{32, 64}, {0.5f, 0.5f}, {-25, -50, 50, 100}},
        {{32, 64}, {0, 1}, {0, -100, 50, 100}},
        {{50, 50}, {0.5f, 0.5f}, {-50, -50, 100, 100}},
    };
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas, "Image", White);
    image.SetPreserveAspect(true);
    auto& rect = RectOf(image.GetGameObject());
    rect.SetSizeDelta({100, 100});
    for (const Case& c : cases) {
        // Moving the pivot also moves the rect, since its coordinates are relative to the pivot:
        // (0, 1) makes it run from (0, -100) to (100, 0).
        rect.SetPivot(c.pivot);
        image.SetSprite(Engine::Sprite::Create(Engine::Texture2D::Create(c.spriteSize.x, c.spriteSize.y, Engine::TextureFormat::Rgba8)));
        EXPECT_EQ(image.DrawingRect(rect.GetRect()), c.drawn) << c.spriteSize.x << "x" << c.spriteSize.y;
        const Engine::GraphicMesh& mesh = image.MeshFor(rect.GetRect());
        ASSERT_EQ(mesh.Vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the quad, its minimum and maximum, so these two
        // checks fix the whole shape.
        EXPECT_EQ(mesh.Vertices()[0].position, c.drawn.Min());
        EXPECT_EQ(mesh.Vertices()[2].position, c.drawn.Max());
    }
    image.SetPreserveAspect(false);
    EXPECT_EQ(image.DrawingRect(rect.GetRect()), rect.GetRect());
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBorderAndStretchesTheMiddle) {
    auto texture = Engine::Texture2D::Create(40, 20, Engine::TextureFormat::Rgba8);
    // The border reads left 4, bottom 2, right 6, top 3. Four different widths make a swapped side
    // show up in the numbers below.
    auto sprite = std::make_shared<const Engine::Sprite>(texture, Engine::PixelRect{0, 0, 40, 20}, Vector2{0.5f, 0.5f},
                                                         Engine::SpriteBorder{4, 2, 6, 3});
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas, "Panel", White, {0, 0}, {100, 50});
    image.SetSprite(sprite);
    image.SetType(Engine::ImageType::Sliced);
    const Engine::GraphicMesh& mesh = image.MeshFor({0, 0, 100, 50});
    ASSERT_EQ(mesh.Vertices().size(), 36u) << "nine quads";
    // The middle cell: inside the border in canvas units, inside the border in texels.
    const Engine::UIVertex& bottomLeft = mesh.Vertices()[16];
    const Engine::UIVertex& topRight = mesh.Vertices()[18];
    EXPECT_EQ(bottomLeft.position, (Vector2{4, 2}));
    // The far edges are 100 - 6 = 94 and 50 - 3 = 47.
    EXPECT_EQ(topRight.position, (Vector2{94, 47}));
    // Texture v runs from the top of the image downwards, opposite to canvas y. The bottom border
    // of 2 texels is therefore at 20 - 2 = 18, and the top one of 3 texels is at 3.
    ExpectNear(bottomLeft.uv, {4.0f / 40, 18.0f / 20}, "the middle's bottom-left texel");
    ExpectNear(topRight.uv, {34.0f / 40, 3.0f / 20}, "the middle's top-right texel");

    const Engine::GraphicMesh& small = image.MeshFor({0, 0, 5, 50});
    // Left and right borders need 4 + 6 = 10 units but have 5, so both are halved and the left one
    // ends at 4 * 0.5 = 2. Without this the columns would overlap.
    EXPECT_EQ(small.Vertices()[2].position.x, 2.0f) << "a border wider than the rect shrinks in proportion";

    // Drawn at two texture pixels per unit, the border takes half the canvas units and the
    // same texels.
    image.SetSprite(std::make_shared<const Engine::Sprite>(texture, Engine::PixelRect{0, 0, 40, 20}, Vector2{0.5f, 0.5f},
                                                           Engine::SpriteBorder{4, 2, 6, 3}, "", 2.0f));
    const Engine::GraphicMesh& sharp = image.MeshFor({0, 0, 100, 50});
    // Each border width is divided by 2: the corners are (4 / 2, 2 / 2) and (100 - 6 / 2, 50 - 3 /
    // 2).
    EXPECT_EQ(sharp.Vertices()[16].position, (Vector2{2, 1}));
    EXPECT_EQ(sharp.Vertices()[18].position, (Vector2{97, 48.5f}));
    ExpectNear(sharp.Vertices()[16].uv, {4.0f / 40, 18.0f / 20}, "the middle's bottom-left texel at 2 pixels per unit");
}

// Decoration and Ghost cover the same square as Front but must not appear in a result, one through
// its own raycast flag and the other through the group above it.
TEST_F(CanvasTest, RaycastsFindTheTargetsUnderThePointTopMostFirst) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& back = MakeImage(canvas, "Back", Red, {-50, -50}, {100, 100});
    Image& front = MakeImage(canvas, "Front", Green, {0, 0}, {100, 100});
    Image& decoration = MakeImage(canvas, "Decoration", Blue, {0, 0}, {100, 100});
    decoration.SetRaycastTarget(false);
    GameObject& passThrough = GameObject::CreateUI("PassThrough", canvas.GetTransform());
    passThrough.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    MakeImage(passThrough, "Ghost", Yellow, {0, 0}, {100, 100});
    GameObject& topCanvas = MakeCanvas("Top", 5);
    Image& rotated = MakeImage(topCanvas, "Rotated", Cyan, {0, 0}, {100, 100});
    RectOf(rotated.GetGameObject()).SetLocalEulerAngles({0, 0, 45});
    Step();

    using Hits = std::vector<Engine::Ref<Engine::Graphic>>;
    // The screen is 800 x 600, the canvases' centre at (400, 300), points from the bottom-left.
    EXPECT_EQ(frames.Raycast({410, 320}), (Hits{&rotated, &front, &back}));
    // The point is inside the square as it was before the 45 degree turn, so a test against
    // unrotated bounds would wrongly report Rotated here.
    EXPECT_EQ(frames.Raycast({490, 310}), (Hits{&front})) << "outside the rotated square's corner";
    // Front starts at (400, 300), so here just Back is hit, which spans (350, 250) to (450, 350).
    EXPECT_EQ(frames.Raycast({360, 290}), (Hits{&back}));
    EXPECT_EQ(frames.Raycast({10, 10}), Hits{});
}

} // namespace
