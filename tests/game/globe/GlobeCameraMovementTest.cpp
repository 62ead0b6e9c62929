// The globe's camera flight played through a real globe session over the real Earth scene: the
// question waits for the camera to land, the camera lands over the right answer's country facing
// the globe's centre with only that country lit, and the flight's duration, zoom distance and
// field of view follow the globe's size and the screen's shape.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "framework/loading/LoadingSystem.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobeMiniMap.h"
#include "game/quiz/GlobeCountryFilter.h"
#include "game/states/FrontendContent.h"
#include "game/states/PauseState.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using GameStates::InGameState;

constexpr float Near = 1e-3f;

class GlobeCameraMovementTest : public PlayFixture {
protected:
    // The Earth scene's components, once a globe session or LoadEarth has loaded it.
    template <class T>
    static T& EarthComponent(const char* object) {
        Engine::GameObject* found = Engine::GameObject::Find(object);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            throw std::logic_error(std::string("the Earth scene is not loaded: no ") + object);
        }
        return *component;
    }
    static GlobeCameraMovement& Movement() { return EarthComponent<GlobeCameraMovement>("Main Camera"); }
    static GlobeMiniMap& MiniMap() { return EarthComponent<GlobeMiniMap>("Mini-map Camera"); }

    // Loads the Earth with the front end, as the globe mode's loading does, staying at the game
    // selection.
    void LoadEarth() {
        using namespace GameStates::FrontendContent;
        std::vector<std::string> bundles = FrontendBundles;
        bundles.push_back(EarthBundle);
        std::vector<std::string> scenes = FrontendScenes;
        scenes.push_back(EarthScene);
        bool loaded = false;
        Get<Korvo::Loading::LoadingSystem>().StartNewLoadOperationAsync(
            Korvo::Loading::LoadingParameters(std::move(bundles), std::move(scenes)), [&loaded] { loaded = true; },
            [](const std::string& message) { throw std::logic_error("the Earth did not load: " + message); });
        StepUntil([&loaded] { return loaded; }, 600);
    }
    Engine::Transform& CameraTransform() { return Movement().GetTransform(); }

    static std::string RightCountry() {
        const QuestionData& question = QuestionManager::GetCurrentQuestion();
        return GlobeCameraMovement::BareCountryName(question.answers.at(static_cast<std::size_t>(question.correctAnswerIndex)));
    }

    // The highlights switched on.
    std::vector<std::string> LitCountries() {
        std::vector<std::string> lit;
        for (const std::string& name : Movement().countryMapping.Keys()) {
            if (Movement().HighlightOf(name)->IsEnabled()) {
                lit.push_back(name);
            }
        }
        return lit;
    }

    // Steps until the question shows; returns the game time the flight took to get there.
    float StepUntilQuestionShows() {
        const float start = Engine::Time::GameTime();
        StepUntil([] { return InGame().GetQuizState() != QuizState::LoadingQuestion; });
        return Engine::Time::GameTime() - start;
    }

    // The camera has landed over `country`: at the zoomed-in distance, on the line from the
    // globe's centre through the country's highlight, looking at the centre.
    void ExpectLandedOver(const std::string& country) {
        const Engine::Bounds target = Movement().HighlightOf(country)->WorldBounds();
        const Engine::Vector3 position = CameraTransform().Position();
        const float zoomed = std::max(Movement().minimumRadius,
                                      target.extents.Magnitude() * Movement().zoomMargin /
                                              std::sin(Movement().NarrowerAxisFieldOfView() * Engine::Mathf::Deg2Rad) +
                                          GlobeCameraMovement::GlobeRadius);
        EXPECT_NEAR(position.Magnitude(), zoomed, 1e-3f) << country;
        EXPECT_NEAR((position.Normalized() - target.center.Normalized()).Magnitude(), 0.0f, 1e-3f) << country;
        EXPECT_NEAR((CameraTransform().Forward() + position.Normalized()).Magnitude(), 0.0f, 1e-3f)
            << country << " is not looked at from straight above";
    }
};

TEST_F(GlobeCameraMovementTest, EachQuestionWaitsForTheFlightAndShowsItsCountryAloneLitFromAbove) {
    ReachGameSelection();
    StartSession("globe");
    for (int question = 0; question < 4; ++question) {
        const std::string country = RightCountry();
        EXPECT_EQ(GlobeCameraMovement::AnimT, 0.0f) << "a new country's flight is pending from the phase change on";
        const float waited = StepUntilQuestionShows();
        EXPECT_EQ(InGame().GetQuizState(), QuizState::ShowingQuestion);
        EXPECT_EQ(GlobeCameraMovement::AnimT, 1.0f);
        EXPECT_GE(waited + 1e-4f, Movement().AnimationDuration()) << "the question showed before the camera landed";
        EXPECT_LT(waited, Movement().AnimationDuration() + 3 * FrameTime);
        EXPECT_GE(Movement().AnimationDuration(), Movement().minAnimationDuration);
        ExpectLandedOver(country);
        EXPECT_EQ(LitCountries(), std::vector<std::string>{country});
        InGame().AnswerButtonPressed(RightPosition());
        StepUntil([] { return InGame().GetQuizState() == QuizState::LoadingQuestion; });
    }
    // Leaving play switches the highlight off and aims at the globe; the camera stays put.
    const Engine::Vector3 before = CameraTransform().Position();
    States().ChangeState<GameStates::TitleState>();
    Step(5);
    EXPECT_TRUE(LitCountries().empty());
    EXPECT_TRUE(Movement().zoomTarget == Movement().globe);
    EXPECT_EQ(CameraTransform().Position(), before);
}

TEST_F(GlobeCameraMovementTest, TheSameCountryAgainStartsNoFlight) {
    ReachGameSelection();
    StartSession("globe");
    WaitForQuestion();
    const Engine::Vector3 landed = CameraTransform().Position();
    // The same question loads again: its country is the zoom target already.
    InGame().SetQuizState(QuizState::LoadingQuestion);
    EXPECT_EQ(GlobeCameraMovement::AnimT, 1.0f);
    Step();
    EXPECT_EQ(InGame().GetQuizState(), QuizState::ShowingQuestion);
    EXPECT_EQ(CameraTransform().Position(), landed);
}

TEST_F(GlobeCameraMovementTest, ALaterSessionsFirstQuestionWaitsForItsFlight) {
    ReachGameSelection();
    StartSession("globe", true);
    WaitForQuestion();
    ASSERT_EQ(GlobeCameraMovement::AnimT, 1.0f);
    InGame().QuitToGameSelectState();
    Step(3);
    ASSERT_TRUE(IsCurrent<GameStates::PreGameState>());
    PlayFromPreGame(false);
    // The previous flight's 1 must not let the first question through before the camera moves.
    Step();
    EXPECT_EQ(InGame().GetQuizState(), QuizState::LoadingQuestion);
    EXPECT_LT(GlobeCameraMovement::AnimT, 1.0f);
    const std::string country = RightCountry();
    StepUntilQuestionShows();
    ExpectLandedOver(country);
}

TEST_F(GlobeCameraMovementTest, WithoutTheGlobesCameraNoQuestionWaitsForAFlight) {
    ReachGameSelection();
    StartSession("globe");
    ASSERT_EQ(GlobeCameraMovement::AnimT, 0.0f);
    Engine::Object::Destroy(&Movement().GetGameObject());
    Step(2); // destroyed at the end of the first frame
    EXPECT_EQ(GlobeCameraMovement::AnimT, 1.0f);
    EXPECT_EQ(InGame().GetQuizState(), QuizState::ShowingQuestion);
}

TEST_F(GlobeCameraMovementTest, ACountryWithoutAHighlightIsADataError) {
    ReachGameSelection();
    StartSession("globe");
    WaitForQuestion();
    const std::string country = RightCountry();
    InGame().ShowPauseMenu();
    ASSERT_TRUE(IsCurrent<GameStates::PauseState>());
    ASSERT_TRUE(Movement().countryMapping.Remove(country));
    try {
        States().ChangeState<InGameState>();
        FAIL() << "no error for a country without a highlight";
    } catch (const Engine::KeyNotFoundError& error) {
        EXPECT_EQ(std::string(error.what()), "Could not find zoomTarget for country: " + country);
    }
}

TEST_F(GlobeCameraMovementTest, EveryGlobeCountryHasAHighlight) {
    ReachGameSelection();
    StartSession("globe");
    std::size_t countries = 0;
    for (const CountryData& row : GlobeCountryFilter::Apply(
             Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>()->GetCountryData())) {
        EXPECT_NO_THROW(Movement().HighlightOf(GlobeCameraMovement::BareCountryName(row.country.key))) << row.country.key;
        ++countries;
    }
    EXPECT_EQ(static_cast<std::size_t>(Movement().countryMapping.Count()), countries);
}

TEST(GlobeCountryName, EveryPrefixIsRemoved) {
    EXPECT_EQ(GlobeCameraMovement::BareCountryName("CountryData_France"), "France");
    EXPECT_EQ(GlobeCameraMovement::BareCountryName("CountryData_CountryData_Chad"), "Chad");
    EXPECT_EQ(GlobeCameraMovement::BareCountryName("Greenland"), "Greenland");
}

} // namespace

namespace {

// A small box-shaped target of `half` extents centred at `centre`.
Engine::MeshRenderer& MakeTarget(const std::string& name, Engine::Vector3 centre, float half = 0.1f) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({centre - Engine::Vector3{half, half, half}, centre + Engine::Vector3{half, half, half},
                       centre + Engine::Vector3{half, -half, half}});
    mesh->SetTriangles({0, 1, 2});
    auto& renderer = Engine::GameObject::Create(name).AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    return renderer;
}

// Flights stepped by hand: the camera follows no game-state or phase change meanwhile.
class GlobeFlightTest : public GlobeCameraMovementTest {
protected:
    void SetUp() override {
        ReachGameSelection();
        LoadEarth();
        Movement().SetEnabled(false);
    }
};

TEST_F(GlobeFlightTest, AFlightLastsTwoSecondsPerGlobeRadiusAndAtLeastOne) {
    struct Case {
        float apart;
        float seconds;
    };
    const Case cases[] = {{10.0f, 4.0f}, {5.0f, 2.0f}, {7.5f, 3.0f}, {1.0f, 1.0f}, {0.25f, 1.0f}};
    Engine::MeshRenderer& from = MakeTarget("From", {0, 0, -5});
    for (const Case& c : cases) {
        Engine::MeshRenderer& to = MakeTarget("To", {c.apart, 0, -5});
        Movement().zoomTarget = from;
        Movement().StepFlight();
        Movement().zoomTarget = to;
        Movement().StepFlight();
        EXPECT_FLOAT_EQ(Movement().AnimationDuration(), c.seconds) << c.apart << " apart";
        EXPECT_EQ(GlobeCameraMovement::AnimT, 0.0f);
        // Halfway through, the camera is at its furthest: pulled out by 10 units a second.
        const float startRadius = Movement().CurrentRadius();
        Step(static_cast<int>(std::lround(c.seconds / 2 / FrameTime)));
        Movement().StepFlight();
        EXPECT_NEAR(GlobeCameraMovement::AnimT, 0.5f, 0.01f);
        EXPECT_NEAR(Movement().CurrentRadius(), startRadius + c.seconds * Movement().maxSpaceRadius, 0.05f);
        Engine::Object::Destroy(&to.GetGameObject());
        Step();
    }
}

TEST_F(GlobeFlightTest, WithoutAPreviousTargetAFlightLastsTheDurationScale) {
    Movement().zoomTarget = MakeTarget("Far", {0, 0, -5});
    Movement().StepFlight();
    EXPECT_FLOAT_EQ(Movement().AnimationDuration(), Movement().animationDurationScale);
}

// A landed target is framed in the free part of the screen: its centre lands at that part's
// centre, and the camera pulls back as far as that part's smaller side is smaller than the
// screen's narrower one; the whole screen gives the flight's own distance.
TEST_F(GlobeFlightTest, TheTargetLandsAtTheCentreOfTheFreePart) {
    struct WholeScreenAfterwards {
        ~WholeScreenAfterwards() { GlobeCameraMovement::FreeViewport = {0, 0, 1, 1}; }
    } restore;
    const Engine::Vector2Int screen{1280, 720};
    Engine::NullRenderer renderer(screen);
    Engine::FrameRenderer frames(renderer);
    Step();
    Engine::MeshRenderer& wide = MakeTarget("Wide", {0, 0, -5}, 1.5f);
    Movement().animationDurationScale = 0.1f;
    Movement().minAnimationDuration = 0.05f;
    const float whole = wide.WorldBounds().extents.Magnitude() * Movement().zoomMargin /
                        std::sin(Movement().NarrowerAxisFieldOfView() * Engine::Mathf::Deg2Rad);
    ASSERT_GT(whole + GlobeCameraMovement::GlobeRadius, Movement().minimumRadius);
    struct Case {
        Engine::Rect free;
        float share; // the free part's smaller side over the screen's narrower side, 720 pixels
    };
    const Case cases[] = {{{0, 0, 1, 1}, 1.0f},
                          {{0, 0.5f, 1, 0.5f}, 360.0f / 720.0f},
                          {{0.75f, 0.1f, 0.25f, 0.75f}, 320.0f / 720.0f},
                          {{0.2f, 0.3f, 0.8f, 0.35f}, 252.0f / 720.0f}};
    const Engine::Camera& camera = *Movement().GetComponent<Engine::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        GlobeCameraMovement::FreeViewport = c.free;
        Movement().zoomTarget = Movement().globe;
        Movement().StepFlight();
        Movement().zoomTarget = wide;
        Movement().StepFlight();
        Step(static_cast<int>(std::lround(Movement().AnimationDuration() / FrameTime)) + 2);
        Movement().StepFlight();
        ASSERT_EQ(GlobeCameraMovement::AnimT, 1.0f);
        const Engine::Vector3 centre = camera.WorldToScreenPoint(wide.WorldBounds().center, screen);
        EXPECT_NEAR(centre.x, c.free.Center().x * 1280.0f, 1.0f);
        EXPECT_NEAR(centre.y, c.free.Center().y * 720.0f, 1.0f);
        EXPECT_NEAR(Movement().CurrentRadius() - GlobeCameraMovement::GlobeRadius, whole / c.share, 1e-2f);
    }
}

TEST_F(GlobeFlightTest, APortraitScreenZoomsByTheHorizontalFieldOfView) {
    struct Case {
        Engine::Vector2Int screen;
        float fieldOfView;
    };
    // 40 degrees vertical; across 500 of 800 pixels: 2 atan(tan 20 * 0.625).
    const Case cases[] = {{{800, 500}, 40.0f}, {{500, 500}, 40.0f}, {{500, 800}, 25.6313f}, {{300, 900}, 13.8350f}};
    Engine::MeshRenderer& wide = MakeTarget("Wide", {0, 0, -5}, 1.5f);
    // Short flights: every frame here draws the whole globe.
    Movement().animationDurationScale = 0.1f;
    Movement().minAnimationDuration = 0.05f;
    float landscapeDistance = 0.0f;
    for (const Case& c : cases) {
        Engine::NullRenderer renderer(c.screen);
        Engine::FrameRenderer frames(renderer);
        Step();
        EXPECT_NEAR(Movement().NarrowerAxisFieldOfView(), c.fieldOfView, 1e-3f) << c.screen.x << "x" << c.screen.y;
        Movement().zoomTarget = Movement().globe;
        Movement().StepFlight();
        Movement().zoomTarget = wide;
        Movement().StepFlight();
        Step(static_cast<int>(std::lround(Movement().AnimationDuration() / FrameTime)) + 2);
        Movement().StepFlight();
        ASSERT_EQ(GlobeCameraMovement::AnimT, 1.0f);
        const float expected = wide.WorldBounds().extents.Magnitude() * Movement().zoomMargin /
                                   std::sin(c.fieldOfView * Engine::Mathf::Deg2Rad) +
                               GlobeCameraMovement::GlobeRadius;
        EXPECT_NEAR(Movement().CurrentRadius(), std::max(expected, Movement().minimumRadius), 1e-2f);
        if (c.screen.x > c.screen.y) {
            landscapeDistance = Movement().CurrentRadius();
        } else if (c.screen.x < c.screen.y) {
            EXPECT_GT(Movement().CurrentRadius(), landscapeDistance) << "portrait must pull back to fit the width";
        }
    }
}

TEST_F(GlobeCameraMovementTest, TheMiniMapFollowsTheCameraAndTakesAFifthOfTheLargerSideDuringPlayOnly) {
    Engine::NullRenderer renderer({500, 800});
    Engine::FrameRenderer frames(renderer);
    ReachGameSelection();
    LoadEarth();
    GlobeMiniMap& miniMap = MiniMap();
    Engine::Camera& miniCamera = *miniMap.GetComponent<Engine::Camera>();
    struct Case {
        Engine::Vector2Int screen;
        Engine::Rect viewport;
    };
    const Case cases[] = {{{800, 500}, {0.0f, 0.68f, 0.2f, 0.32f}},
                          {{500, 800}, {0.0f, 0.8f, 0.32f, 0.2f}},
                          {{600, 600}, {0.0f, 0.8f, 0.2f, 0.2f}}};
    for (const Case& c : cases) {
        const Engine::Rect viewport = miniMap.ViewportFor(c.screen);
        EXPECT_NEAR(viewport.x, c.viewport.x, Near);
        EXPECT_NEAR(viewport.y, c.viewport.y, Near);
        EXPECT_NEAR(viewport.width, c.viewport.width, Near);
        EXPECT_NEAR(viewport.height, c.viewport.height, Near);
        EXPECT_NEAR(viewport.width * static_cast<float>(c.screen.x), viewport.height * static_cast<float>(c.screen.y), 0.01f)
            << "not square in pixels";
    }

    Step();
    EXPECT_FALSE(miniCamera.IsEnabled());
    StartSession("globe");
    EXPECT_TRUE(miniCamera.IsEnabled());
    Step(20);
    // Tilted: on the line through the main camera at its own distance, turned the same way.
    const Engine::Transform& main = CameraTransform();
    const Engine::Vector3 at = miniMap.GetTransform().Position();
    EXPECT_NEAR(at.Magnitude(), 16.0f, Near) << "the mini-map camera's authored distance";
    EXPECT_NEAR((at.Normalized() - main.Position().Normalized()).Magnitude(), 0.0f, Near);
    EXPECT_NEAR((miniMap.GetTransform().Forward() - main.Forward()).Magnitude(), 0.0f, Near);
    EXPECT_NEAR(miniCamera.ViewportRect().width, 0.32f, Near);
    EXPECT_NEAR(miniCamera.ViewportRect().y, 0.8f, Near);

    // Level: flattened onto the horizontal plane, looking back at the globe's axis.
    miniMap.shouldTilt = false;
    CameraTransform().SetPosition({3.0f, 6.0f, -4.0f});
    miniMap.FollowEarthCamera();
    const Engine::Vector3 level = miniMap.GetTransform().Position();
    EXPECT_NEAR((level - Engine::Vector3{0.6f, 0.0f, -0.8f} * 16.0f).Magnitude(), 0.0f, Near);
    EXPECT_NEAR((miniMap.GetTransform().Forward() - Engine::Vector3{-0.6f, 0.0f, 0.8f}).Magnitude(), 0.0f, Near);

    States().ChangeState<GameStates::TitleState>();
    EXPECT_FALSE(miniCamera.IsEnabled());
}

} // namespace
