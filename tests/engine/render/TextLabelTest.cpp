// TextLabel on the null renderer: where the text lands in the rect, the order and textures of
// its quads, when it lays out again, how the shared atlas pages reach their textures, and the
// sprite tags resolved through SpriteAssets.

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ReversedText.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::Color32;
using Engine::GraphicMesh;
using Engine::HorizontalAlignment;
using Engine::Rect;
using Engine::TextLabel;
using Engine::Vector2;
using Engine::VerticalAlignment;

struct Extent {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
};

Extent ExtentOf(const GraphicMesh& mesh) {
    Extent e;
    for (const Engine::UIVertex& v : mesh.Vertices()) {
        e.minX = std::min(e.minX, v.position.x);
        e.minY = std::min(e.minY, v.position.y);
        e.maxX = std::max(e.maxX, v.position.x);
        e.maxY = std::max(e.maxY, v.position.y);
    }
    return e;
}

class TextLabelTest : public RenderTest {
protected:
    ~TextLabelTest() override { Engine::SpriteAssets::Clear(); }

    TextLabel& MakeLabel(const std::string& text, Vector2 size = {300, 100}) {
        Engine::GameObject& object = Engine::GameObject::CreateUI("Label", canvas.GetTransform());
        Place(RectOf(object), {-150, -50}, size);
        TextLabel& label = object.AddComponent<TextLabel>();
        label.SetLanguageTag("en-GB");
        label.SetFontSize(20);
        label.SetText(text);
        return label;
    }

    Engine::GameObject& canvas = MakeCanvas("Canvas");
};

struct AlignmentCase {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    bool nearLeft, nearRight, nearBottom, nearTop;
};

// A short text hugs the edges its alignment names and stays clear of the others; the rect is
// +Y up while the layout runs downwards.
TEST_F(TextLabelTest, AlignmentPlacesTheTextAgainstTheNamedEdges) {
    const AlignmentCase cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, true, false, false, true},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, false, true, true, false},
        {HorizontalAlignment::Centre, VerticalAlignment::Middle, false, false, false, false},
    };
    TextLabel& label = MakeLabel("Quiz");
    const Rect rect{-150, -50, 300, 100};
    for (const AlignmentCase& c : cases) {
        label.SetHorizontalAlignment(c.horizontal);
        label.SetVerticalAlignment(c.vertical);
        const Extent e = ExtentOf(label.MeshFor(rect));
        ASSERT_LT(e.minX, e.maxX);
        EXPECT_GE(e.minX, rect.x);
        EXPECT_LE(e.maxX, rect.x + rect.width);
        EXPECT_GE(e.minY, rect.y);
        EXPECT_LE(e.maxY, rect.y + rect.height);
        EXPECT_EQ(e.minX - rect.x < 10, c.nearLeft);
        EXPECT_EQ(rect.x + rect.width - e.maxX < 10, c.nearRight);
        EXPECT_EQ(e.minY - rect.y < 10, c.nearBottom);
        EXPECT_EQ(rect.y + rect.height - e.maxY < 10, c.nearTop);
    }
}

// Underlay quads come first in the underlay's colour, then the glyphs in the label's colour over
// the atlas's alpha textures, then the sprite over its sheet's texture, tinted when asked.
TEST_F(TextLabelTest, MeshDrawsUnderlayThenGlyphsThenSprites) {
    auto sheetTexture = Engine::Texture2D::Create(8, 4, Engine::TextureFormat::Rgba8);
    auto sheet = std::make_shared<Engine::SpriteSheet>(
        sheetTexture, std::vector<std::shared_ptr<const Engine::Sprite>>{
                          std::make_shared<const Engine::Sprite>(sheetTexture, Engine::PixelRect{0, 0, 4, 4}, Vector2{0.5f, 0.5f},
                                                                 Engine::SpriteBorder{}, "A"),
                          std::make_shared<const Engine::Sprite>(sheetTexture, Engine::PixelRect{4, 0, 4, 4})});
    Engine::SpriteAssets::Register("Icons", sheet);
    Engine::SpriteAssets::SetDefault("Icons");

    for (const bool tinted : {false, true}) {
        TextLabel& label = MakeLabel(std::string("Go <sprite=\"Icons\" index=1 tint=") + (tinted ? "1" : "0") +
                                     "> now <sprite name=A> <sprite=\"Missing\" index=0>");
        label.SetColor(Engine::Color::FromColor32({200, 100, 50, 255}));
        label.SetUnderlay(Engine::TextUnderlay{{0, 0, 0, 100}, 1, 1, 1, 1});
        const GraphicMesh& mesh = label.MeshFor({0, 0, 300, 100});

        std::vector<std::string> order; // the kinds of quads in drawing order, repeats counted once
        for (const GraphicMesh::Run& run : mesh.Runs()) {
            ASSERT_TRUE(run.texture);
            const bool alpha = run.texture->Format() == Engine::TextureFormat::Alpha8;
            for (std::uint32_t k = run.firstIndex; k < run.firstIndex + run.indexCount; k += 6) {
                const Color32 c = mesh.Vertices()[mesh.Indices()[k]].color;
                const std::string entry = alpha && c == Color32{0, 0, 0, 100}        ? "underlay"
                                          : alpha && c == Color32{200, 100, 50, 255} ? "glyphs"
                                          : run.texture == sheetTexture ? (c == Color32{200, 100, 50, 255} ? "tinted sprite" : "sprite")
                                                                        : "other";
                if (order.empty() || order.back() != entry) {
                    order.push_back(entry);
                }
            }
        }
        // The named sprite is never tinted.
        const std::vector<std::string> expected =
            tinted ? std::vector<std::string>{"underlay", "glyphs", "tinted sprite", "sprite"}
                   : std::vector<std::string>{"underlay", "glyphs", "sprite"};
        EXPECT_EQ(order, expected);
        // Two sprites resolve (index 1 of Icons, A of the default sheet); the missing sheet draws nothing.
        ASSERT_EQ(label.LaidOut().sprites.size(), 3u);
        EXPECT_EQ(mesh.Runs().back().indexCount, 2u * 6u);
        label.GetGameObject().SetActive(false);
    }
}

// Tags that name no sheet use the label's own sprite asset when it has one, else the default.
TEST_F(TextLabelTest, NameOnlyTagsUseTheLabelsSpriteAsset) {
    auto sheetOf = [](const std::shared_ptr<Engine::Texture2D>& texture) {
        return std::make_shared<Engine::SpriteSheet>(
            texture, std::vector<std::shared_ptr<const Engine::Sprite>>{std::make_shared<const Engine::Sprite>(
                         texture, Engine::PixelRect{0, 0, 4, 4}, Vector2{0.5f, 0.5f}, Engine::SpriteBorder{}, "A")});
    };
    const auto iconsTexture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::Rgba8);
    const auto promptsTexture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::Rgba8);
    Engine::SpriteAssets::Register("Icons", sheetOf(iconsTexture));
    Engine::SpriteAssets::Register("Prompts", sheetOf(promptsTexture));
    Engine::SpriteAssets::SetDefault("Icons");

    TextLabel& label = MakeLabel("Press <sprite name=A>");
    EXPECT_EQ(label.MeshFor({0, 0, 300, 100}).Runs().back().texture, iconsTexture);
    label.SetSpriteAsset("Prompts");
    EXPECT_EQ(label.MeshFor({0, 0, 300, 100}).Runs().back().texture, promptsTexture);
}

// A sheet not registered yet is read from the built-in resources once and registered.
TEST_F(TextLabelTest, SpriteSheetsLoadFromTheResourcesByName) {
    const std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    const std::shared_ptr<const Engine::SpriteSheet> prompts = Engine::SpriteAssets::Load("InputPrompts");
    ASSERT_NE(prompts, nullptr);
    EXPECT_NE(prompts->Find("Xbox_A"), nullptr);
    EXPECT_EQ(Engine::SpriteAssets::Find("InputPrompts"), prompts);
    EXPECT_EQ(Engine::SpriteAssets::Load("InputPrompts"), prompts) << "loaded once";
    for (const char* name : {"NoSuchSheet", "", "../Resources/SpriteSheets/InputPrompts"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Engine::SpriteAssets::Load(name), nullptr);
    }
    Engine::Application::SetContentRoot(previousRoot);
}

// A still label draws once; a new colour redraws without laying out again; a narrower rect lays
// the text out again in more lines.
TEST_F(TextLabelTest, LaysOutAgainOnlyWhenTextSettingsOrSizeChange) {
    TextLabel& label = MakeLabel("Name the capital of each country.");
    Step();
    ASSERT_TRUE(frames.LastFrameDrawn());
    const std::size_t lines = label.LaidOut().lines.size();
    const std::size_t atlasGlyphs = TextLabel::SharedAtlas().GlyphCount();
    Step(3);
    EXPECT_FALSE(frames.LastFrameDrawn());

    label.SetColor(Engine::Color::FromColor32(Yellow));
    Step();
    EXPECT_TRUE(frames.LastFrameDrawn());
    EXPECT_EQ(DrawnColors().back(), Yellow);
    EXPECT_EQ(TextLabel::SharedAtlas().GlyphCount(), atlasGlyphs);

    Step(3); // still frames: the label looks at its rect again only after a change
    RectOf(label.GetGameObject()).SetSizeDelta({120, 100});
    Step();
    EXPECT_TRUE(frames.LastFrameDrawn());
    EXPECT_GT(label.LaidOut().lines.size(), lines);

    label.SetFontSize(30);
    Step();
    EXPECT_EQ(label.LaidOut().fontSize, 30.0f);
    EXPECT_TRUE(errors.empty());
}

// Best fit picks a smaller size for a smaller rect and fits both; stretched anchors under a
// canvas not yet sized in the first LateUpdate still lay out for the rect drawn.
TEST_F(TextLabelTest, BestFitFollowsTheRectDrawn) {
    Engine::GameObject& object = Engine::GameObject::CreateUI("Label", canvas.GetTransform());
    auto& rect = RectOf(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-500, -500}); // 300 x 100 on the 800 x 600 screen
    TextLabel& label = object.AddComponent<TextLabel>();
    label.SetText("Quit the quiz? Your progress will be lost.");
    label.SetBestFit(true);
    label.SetMinFontSize(6);
    label.SetMaxFontSize(60);
    Step();
    const float large = label.LaidOut().fontSize;
    EXPECT_TRUE(label.LaidOut().fits);
    EXPECT_LT(large, 60.0f);
    EXPECT_LE(label.LaidOut().width, 300.0f);

    rect.SetSizeDelta({-650, -550}); // 150 x 50
    Step();
    EXPECT_TRUE(label.LaidOut().fits);
    EXPECT_LT(label.LaidOut().fontSize, large);
}

// Right-to-left text is stored reversed and laid out as its reading order: the same lines and
// glyph count as the text given the right way round to a right-to-left layout.
TEST_F(TextLabelTest, RightToLeftTextIsStoredReversed) {
    const std::string arabic = "هل تريد الخروج؟ 42";
    TextLabel& stored = MakeLabel(Engine::ReverseCodeUnits(arabic));
    stored.SetLanguageTag("ar");
    stored.SetRightToLeft(true);
    TextLabel& plain = MakeLabel(arabic);
    plain.SetLanguageTag("ar");
    Step();
    ASSERT_FALSE(stored.LaidOut().glyphs.empty());
    ASSERT_EQ(stored.LaidOut().glyphs.size(), plain.LaidOut().glyphs.size());
    for (std::size_t i = 0; i < stored.LaidOut().glyphs.size(); ++i) {
        EXPECT_EQ(stored.LaidOut().glyphs[i].rect.x, plain.LaidOut().glyphs[i].rect.x) << i;
        EXPECT_EQ(stored.LaidOut().glyphs[i].character, plain.LaidOut().glyphs[i].character) << i;
    }
}

// Glyphs a label adds to the shared atlas in a later frame reach the page texture before that
// frame is drawn: the software renderer shows ink where the new label is.
TEST(TextLabelPagesTest, GlyphsAddedLaterAreDrawn) {
    struct Scene : EngineTests::EngineTest {
        void TestBody() override {}
        using EngineTest::Step;
    } scene;
    const auto renderer = Engine::SdlRenderer::Offscreen({200, 100});
    Engine::FrameRenderer frames(*renderer);
    Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    const auto add = [&](const std::string& text, float y) {
        Engine::GameObject& object = Engine::GameObject::CreateUI(text, canvas.GetTransform());
        Place(RectOf(object), {-100, y}, {200, 50});
        auto& label = object.AddComponent<TextLabel>();
        label.SetFontSize(30);
        label.SetText(text);
    };
    add("AB", 0);
    scene.Step();
    add("XYZ", -50); // glyphs not in the atlas yet, in the screen's lower half
    frames.RequestCapture();
    scene.Step();
    const std::optional<Engine::RgbaImage> image = frames.TakeCapture();
    ASSERT_TRUE(image);
    int inkLower = 0;
    for (int y = 50; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            inkLower += image->pixels[static_cast<std::size_t>((y * 200 + x) * 4)] > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inkLower, 100);
}

} // namespace
