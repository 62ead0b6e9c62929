/*
 * Runs the globe screen from loading to leaving. Entering starts one load of the front end plus
 * the Earth; when it succeeds, OnLoaded finds the camera movement in the Earth scene and frames
 * the globe. Until then Globe() is null and the selection methods do nothing. Stepping and
 * directional moves both work out a country name and hand it to SelectCountry, which alone records
 * a pick and starts the flight.
 */
#include "game/states/ExploreState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/loading/Libraries.h"
#include "framework/loading/LoadingSystem.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobePicker.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/states/FrontendContent.h"
#include "game/states/LoadingFailure.h"
#include "game/states/LoadingToFrontendState.h"

namespace GameStates {

namespace {
// The share of the narrower field of view the whole globe takes when the Earth has loaded.
constexpr float WholeGlobeShare = 0.8f;
} // namespace

void ExploreState::OnStateEnabled() {
    selectedCountry.clear();
    movement = nullptr;
    loading = true;
    leaveWhenLoaded = false;
    std::vector<std::string> bundles = FrontendContent::FrontendBundles;
    bundles.push_back(FrontendContent::EarthBundle);
    std::vector<std::string> scenes = FrontendContent::FrontendScenes;
    scenes.push_back(FrontendContent::EarthScene);
    Korvo::GameStateSystem* states = gameStateSystem;
    // The flags are set before the request because its callbacks clear `loading`. Each callback
    // clears it whichever state is current, but goes on to act only if this state still is, so a
    // late result cannot disturb another screen.
    Korvo::Systems::Get<Korvo::Loading::LoadingSystem>()->StartNewLoadOperationAsync(
        Korvo::Loading::LoadingParameters(std::move(bundles), std::move(scenes)),
        [states, this] {
            loading = false;
            if (states->CurrentGameState() == this) {
                OnLoaded();
            }
        },
        [states, this](const std::string& message) {
            loading = false;
            if (states->CurrentGameState() == this) {
                ShowLoadingError(*states, *this, message);
            }
        });
}

void ExploreState::OnStateDisabled() {
    selectedCountry.clear();
    movement = nullptr;
}

void ExploreState::OnLoaded() {
    // Back was pressed during the load. `loading` is already false here, so the call changes state
    // this time instead of postponing again.
    if (leaveWhenLoaded) {
        GoBackToPreviousState();
        return;
    }
    const Engine::Scene earth = Engine::SceneManager::GetSceneByName(FrontendContent::EarthScene);
    for (Engine::GameObject* root : earth.GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<GlobeCameraMovement>(true)) {
            movement = found;
            // The whole globe in view across the window's narrower side, with a margin.
            const float halfView = 0.5f * found->NarrowerAxisFieldOfView() * Engine::Mathf::Deg2Rad;
            // A sphere of radius R seen from distance d fills a half angle of asin(R / d), so d =
            // R / sin(half angle). With a 60 degree field of view the half view is 30 degrees, the
            // globe's share of it 24, and the distance about 2.46 globe radii.
            found->SetRadius(GlobeCameraMovement::GlobeRadius / std::sin(WholeGlobeShare * halfView));
            return;
        }
    }
    ShowLoadingError(*gameStateSystem, *this, "the Earth scene has no camera movement");
}

GlobeCameraMovement* ExploreState::Globe() const { return movement.Get(); }

const CountryData* ExploreState::SelectedCountryData() const {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    if (selectedCountry.empty() || library == nullptr) {
        return nullptr;
    }
    // The table's rows carry prefixed keys while the pick is kept as a bare name, so the prefix is
    // added before comparing.
    const std::string key = GlobeCameraMovement::CountryKeyPrefix + selectedCountry;
    const auto rows = library->GetCountryData();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const CountryData& data) { return std::string_view(data.country) == key; });
    return row != rows.end() ? &*row : nullptr;
}

// The highlight is checked before anything is stored, so a name that cannot be shown leaves the
// previous pick and the camera as they were.
void ExploreState::SelectCountry(const std::string& countryName) {
    GlobeCameraMovement* globe = Globe();
    Engine::Ref<Engine::MeshRenderer> highlight;
    if (globe == nullptr || !globe->countryMapping.TryGetValue(countryName, highlight) || !highlight) {
        return;
    }
    selectedCountry = countryName;
    globe->FlyTo(highlight);
}

void ExploreState::SelectNextCountry(int step) {
    const GlobeCameraMovement* globe = Globe();
    if (globe == nullptr) {
        return;
    }
    const std::vector<std::string> names = GlobePicker::CountryNames(*globe);
    if (names.empty()) {
        return;
    }
    const auto count = static_cast<int>(names.size());
    const auto at = std::find(names.begin(), names.end(), selectedCountry);
    // The remainder of a negative number is negative in C++, hence the second addition and modulo:
    // with 5 names, stepping -1 from index 0 gives (-1 + 5) % 5 = 4.
    const int next = at == names.end() ? (step > 0 ? 0 : count - 1)
                                       : ((static_cast<int>(at - names.begin()) + step) % count + count) % count;
    SelectCountry(names[static_cast<std::size_t>(next)]);
}

// The camera is looked up on the same object as the movement. The search works in screen
// positions, so it also needs the current renderer's screen size.
void ExploreState::SelectNeighbour(float directionX, float directionY) {
    const GlobeCameraMovement* globe = Globe();
    const Engine::Camera* camera = globe != nullptr ? globe->GetComponent<Engine::Camera>() : nullptr;
    const Engine::FrameRenderer* frames = Engine::FrameRenderer::Current();
    if (camera == nullptr || frames == nullptr) {
        return;
    }
    if (const std::optional<std::string> next =
            GlobePicker::NeighbourOf(*globe, *camera, frames->ScreenSize(), selectedCountry, {directionX, directionY})) {
        SelectCountry(*next);
    }
}

void ExploreState::GoBackToPreviousState() {
    if (loading) {
        leaveWhenLoaded = true;
        return;
    }
    gameStateSystem->ChangeState<LoadingToFrontendState>();
}

} // namespace GameStates
