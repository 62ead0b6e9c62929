// Golden images of a screen halfway through animating in, with a localised title, in English and
// in Arabic, drawn by the offscreen software renderer from the game's translation table.
// Regenerate with
//   ZEMLO_UPDATE_GOLDENS=1 ./build/<preset>/tests/korvo_tests --gtest_filter='ScreenGolden*'
// and look at every changed image before committing it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLabel.h"
#include "framework/language/Localisation.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/LabelHelper.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Korvo::Language::Language;
using Korvo::Language::Localisation;

// One language to draw the screen in, with the short name its results go by.
struct GoldenCase {
    Language language;
    // Ends both the golden image's name and the test's name, so it must differ between cases and
    // keep to letters, digits and underscores, which is what googletest accepts there.
    const char* name;
};

class ScreenGoldenTest : public ScreenTestFixture, public ::testing::WithParamInterface<GoldenCase> {
protected:
    // The initialiser list saves the old content root before the body replaces it. The
    // translations are loaded after the new root is set.
    ScreenGoldenTest() : previousRoot(Engine::Application::ContentRoot()) {
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Localisation::IsEnabled = true;
        Localisation::LoadTranslationsFromFile();
        fonts.fonts.Add(Language::EnglishGB, {"Noto Sans"});
        fonts.fonts.Add(Language::Arabic, {"Noto Sans Arabic"});
        // The same colour as the title's text. The half-faded panel and title blend with it, so
        // changing it changes both images.
        frames.SetClearColor({0.12f, 0.16f, 0.26f, 1});
    }
    // The content root is static state, so it is put back for the tests that run later in the same
    // process.
    ~ScreenGoldenTest() override { Engine::Application::SetContentRoot(previousRoot); }

    std::filesystem::path previousRoot;
    Korvo::UI::FontGroup fonts;
    // Declared before the frame renderer, which is built from a reference to it: members are
    // initialised in this order and destroyed in reverse.
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({320, 180});
    Engine::FrameRenderer frames{*renderer};
};

TEST_P(ScreenGoldenTest, AScreenHalfwayThroughAnimatingIn) {
    const GoldenCase& c = GetParam();
    // Set before the screen is made, so that the language is already chosen when the label wakes.
    // The lambda keeps its own copy of the language.
    Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
    Korvo::UI::LabelHelper* title = nullptr;
    // MakeScreen runs the build callback before it returns, so the locals captured by reference
    // are still alive and title is set when it is used below.
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}, .build = [&](Engine::GameObject& root) {
        Engine::GameObject& panel = Engine::GameObject::CreateUI("Panel", root.GetTransform());
        auto& panelRect = static_cast<Engine::RectTransform&>(panel.GetTransform());
        panelRect.SetAnchorMin({0.1f, 0.2f});
        panelRect.SetAnchorMax({0.9f, 0.8f});
        panelRect.SetSizeDelta({0, 0});
        panel.AddComponent<Engine::Image>().SetColor({0.96f, 0.93f, 0.85f, 1});
        Engine::GameObject& labelObject = Engine::GameObject::CreateUI("Label", panel.GetTransform());
        auto& labelRect = static_cast<Engine::RectTransform&>(labelObject.GetTransform());
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        // With the anchors stretched over the panel, a negative size delta makes the label smaller
        // than it: 24 units narrower and 16 shorter.
        labelRect.SetSizeDelta({-24, -16});
        auto& label = labelObject.AddComponent<Engine::TextLabel>();
        label.SetBestFit(true);
        label.SetMinFontSize(10);
        label.SetMaxFontSize(28);
        label.SetHorizontalAlignment(Engine::HorizontalAlignment::Centre);
        label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
        label.SetColor({0.12f, 0.16f, 0.26f, 1});
        title = &labelObject.AddComponent<Korvo::UI::LabelHelper>();
        title->settings.fontGroup = &fonts;
        title->settings.localisationKey = "GameMode_Capitals";
    }});
    states->ChangeState<StateA>();
    // Of these ten frames the first decides to show and the second enters the show state, which
    // leaves 8 of the clip's 16 frames.
    Step(10); // the show animation is about halfway
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    // A screen with an empty title would still give an image, so missing text stops the test
    // before any image is compared.
    ASSERT_FALSE(title->Label()->Text().empty());
    EXPECT_EQ(title->Label()->RightToLeft(), c.language == Language::Arabic);
    // The request comes before the step, because the frame drawn by that step is the one to
    // capture.
    frames.RequestCapture();
    Step();
    const std::optional<Engine::RgbaImage> drawn = frames.TakeCapture();
    ASSERT_TRUE(drawn.has_value());
    RenderTests::ExpectMatchesGolden(*drawn, std::string("Screen_AnimatingIn_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenGoldenTest,
                         ::testing::Values(GoldenCase{Language::EnglishGB, "en"}, GoldenCase{Language::Arabic, "ar"}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

} // namespace
