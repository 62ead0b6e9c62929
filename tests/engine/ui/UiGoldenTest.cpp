// Golden images of the widgets, drawn by the offscreen software renderer (see
// tests/engine/render/GoldenImageTest.cpp for how to regenerate them).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// Draws a small scene offscreen and compares one captured frame with a stored image. A test builds
// its widgets on the result of Canvas(), brings them to a state that doesn't vary between runs,
// and ends with ExpectGolden.
class UiGoldenTest : public EngineTests::EngineTest {
protected:
    void ExpectGolden(const std::string& name) {
        // The capture is asked for before the step, as the step is what draws the frame to be
        // taken.
        frames.RequestCapture();
        Step();
        const std::optional<Engine::RgbaImage> drawn = frames.TakeCapture();
        ASSERT_TRUE(drawn.has_value());
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        RenderTests::ExpectMatchesGolden(*drawn, name);
    }

    GameObject& Canvas() {
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        GameObject& backdrop = GameObject::CreateUI("Backdrop", canvas.GetTransform());
        auto& rect = RenderTests::RectOf(backdrop);
        // Anchors at opposite corners and a size delta of zero stretch the backdrop over the whole
        // canvas, whatever its size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        // Opaque, so that the translucent parts of a widget blend with a known colour.
        backdrop.AddComponent<Engine::Image>().SetColor(Engine::Color::FromColor32({11, 22, 51, 255}));
        return canvas;
    }

    // Has to be declared before `frames`, which is constructed from it: members are initialised in
    // the order of their declaration.
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({320, 240});
    Engine::FrameRenderer frames{*renderer};
};

// Five buttons of the green family, left to right: normal, highlighted, pressed, selected and
// disabled, each tinted by the default colour block.
TEST_F(UiGoldenTest, AButtonInEachVisualState) {
    GameObject& canvas = Canvas();
    Engine::PointerEventData pointer;
    Engine::BaseEventData selection;
    for (int i = 0; i < 5; ++i) {
        GameObject& object = GameObject::CreateUI("Button" + std::to_string(i), canvas.GetTransform());
        // Steps of 61 with a width of 52 leave gaps of 9; x runs from -150 for the first button to
        // 94 for the last.
        RenderTests::Place(RenderTests::RectOf(object), {-150 + 61.0f * static_cast<float>(i), -30}, {52, 60});
        object.AddComponent<Engine::Image>().SetColor(Engine::Color::FromColor32({28, 130, 71, 255}));
        auto& button = object.AddComponent<Engine::Button>();
        // ExpectGolden runs a single frame, so the tint has to be complete at once.
        button.colors.fadeDuration = 0;
        switch (i) {
        case 1: button.OnPointerEnter(pointer); break;
        case 2: button.OnPointerEnter(pointer); button.OnPointerDown(pointer); break;
        case 3: button.OnSelect(selection); break;
        case 4: button.SetInteractable(false); break;
        default: break;
        }
    }
    ExpectGolden("Button_VisualStates");
}

// The answer sparkle burst 0.2 s after it went off, with its fixed seed.
TEST_F(UiGoldenTest, AParticleBurstAtAFixedTime) {
    GameObject& canvas = Canvas();
    const auto file = std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Effects" / "AnswerSparkleBurst.json";
    const std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(file);
    GameObject& object = GameObject::CreateUI("Sparkle", canvas.GetTransform());
    // Kept inactive until the settings and the seed are in place, so that the system doesn't start
    // with its defaults.
    object.SetActive(false);
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    // Copies the settings, so the changes below don't touch the loaded asset. The cast to a
    // reference throws if the file holds another type of asset.
    system.settings = dynamic_cast<const Engine::ParticleEffect&>(*asset).settings;
    system.settings.randomSeed = 11;
    system.settings.startSpeedMin *= 0.4f; // kept inside the small frame
    system.settings.startSpeedMax *= 0.4f;
    object.SetActive(true);
    // Advances the burst in one call, where stepping would tie the picture to a number of frames.
    system.Simulate(0.2f);
    system.Stop(true, false);
    ExpectGolden("Particles_SparkleBurst");
}

} // namespace
