// The globe drawn by the offscreen software renderer from the real Earth scene (the built bundle)
// and compared with goldens: the camera landed over a large country, a small one and an island
// state spread over the antimeridian, with that country alone lit and the mini-map in the top-left
// corner, on a landscape and a portrait screen. The flight is stepped by hand: what is drawn here
// is the Earth and its cameras, not the game's screens over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "framework/core/KorvoRegistration.h"
#include "game/ZemloApplication.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobeMiniMap.h"
#include "game/states/FrontendContent.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/render/GoldenImage.h"

namespace {

struct GlobeShot {
    const char* country;
    Engine::Vector2Int screen;
    const char* golden;
};

void PrintTo(const GlobeShot& shot, std::ostream* out) { *out << shot.golden; }

class GlobeGoldenTest : public EngineTests::EngineTest, public testing::WithParamInterface<GlobeShot> {
protected:
    GlobeGoldenTest() : previousRoot(Engine::Application::ContentRoot()) {
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Korvo::RegisterKorvoTypes(runtime->Types());
        ZemloApplication::RegisterZemloTypes(runtime->Types());
    }
    ~GlobeGoldenTest() override { Engine::Application::SetContentRoot(previousRoot); }

    std::filesystem::path previousRoot;
};

TEST_P(GlobeGoldenTest, TheCameraLandsOverTheLitCountryWithTheMiniMapInTheCorner) {
    const GlobeShot& shot = GetParam();
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen(shot.screen);
    Engine::FrameRenderer frames(*renderer);
    std::string error;
    const std::unique_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(
        std::filesystem::path(ZEMLO_CONTENT_ROOT) / "AssetBundles" / GameStates::FrontendContent::EarthBundle, &error);
    ASSERT_NE(bundle, nullptr) << error;
    Engine::SceneManager::LoadScene(GameStates::FrontendContent::EarthScene, Engine::LoadSceneMode::Additive);
    auto& movement = *Engine::GameObject::Find("Main Camera")->GetComponent<GlobeCameraMovement>();
    auto& miniMap = *Engine::GameObject::Find("Mini-map Camera")->GetComponent<GlobeMiniMap>();
    Step();

    // As play begins: the mini-map's camera on, the country lit and flown to. A short flight (the
    // landing place does not depend on its length) keeps the frames drawn on the way few.
    movement.animationDurationScale = 0.05f;
    movement.minAnimationDuration = 0.05f;
    miniMap.GetComponent<Engine::Camera>()->SetEnabled(true);
    const Engine::Ref<Engine::MeshRenderer> highlight = movement.HighlightOf(shot.country);
    highlight->SetEnabled(true);
    movement.zoomTarget = highlight;
    movement.StepFlight();
    ASSERT_EQ(GlobeCameraMovement::AnimT, 0.0f);
    for (int frame = 0; frame < 1000 && GlobeCameraMovement::AnimT < 1.0f; ++frame) {
        Step();
        movement.StepFlight();
    }
    ASSERT_EQ(GlobeCameraMovement::AnimT, 1.0f);

    frames.RequestCapture();
    Step();
    const std::optional<Engine::RgbaImage> drawn = frames.TakeCapture();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE(errors.empty()) << errors.front();
    RenderTests::ExpectMatchesGolden(*drawn, shot.golden);
}

INSTANTIATE_TEST_SUITE_P(
    Countries, GlobeGoldenTest,
    testing::Values(GlobeShot{"Brazil", {640, 360}, "Globe_Brazil_landscape"},
                    GlobeShot{"Brazil", {360, 640}, "Globe_Brazil_portrait"},
                    GlobeShot{"Belgium", {640, 360}, "Globe_Belgium_landscape"},
                    GlobeShot{"Belgium", {360, 640}, "Globe_Belgium_portrait"},
                    GlobeShot{"Fiji", {640, 360}, "Globe_Fiji_landscape"},
                    GlobeShot{"Fiji", {360, 640}, "Globe_Fiji_portrait"}),
    [](const testing::TestParamInfo<GlobeShot>& info) { return std::string(info.param.golden); });

} // namespace
