/*
 * Turns game and quiz state changes into camera flights over a globe, and lets the player turn and
 * zoom between flights. The event handlers and FlyTo only choose a target and mark a flight as
 * pending. StepFlight, run from Update, notices that the target differs from the one last flown
 * to, records the starting pose and then interpolates radius, rotation and framing by elapsed game
 * time. StepFlight, Orbit and SetRadius all end in PlaceCamera, which reads currentRadius and
 * framingOffset, so both must be up to date before it is called.
 */
#include "game/globe/GlobeCameraMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/util/Easings.h"
#include "game/quiz/QuestionManager.h"
#include "game/states/ExploreState.h"
#include "game/states/InGameState.h"

// Starts at 1, as if landed, so code that waits for a landing is not held up before the first
// flight.
float GlobeCameraMovement::AnimT = 1.0f;
Engine::Rect GlobeCameraMovement::FreeViewport{0, 0, 1, 1};

namespace {

using Korvo::Easings;

Korvo::GameStateSystem* States() { return Korvo::Systems::Get<Korvo::GameStateSystem>(); }

GameStates::InGameState* InGameStateOf(Korvo::GameStateSystem* states) {
    return states != nullptr ? &states->GetState<GameStates::InGameState>() : nullptr;
}

// A null state gives false, since dynamic_cast of a null pointer is null.
bool IsInGame(Korvo::GameState* state) { return dynamic_cast<GameStates::InGameState*>(state) != nullptr; }
bool IsExploring(Korvo::GameState* state) { return dynamic_cast<GameStates::ExploreState*>(state) != nullptr; }

void SwitchHighlight(const Engine::Ref<Engine::MeshRenderer>& highlight, bool on) {
    if (highlight) {
        highlight->SetEnabled(on);
    }
}

} // namespace

std::string GlobeCameraMovement::BareCountryName(const std::string& countryKey) {
    const std::string prefix = CountryKeyPrefix;
    std::string name = countryKey;
    // The search resumes where the prefix was cut out, so repeats side by side go too:
    // "CountryData_CountryData_France" becomes "France".
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        name.erase(at, prefix.size());
    }
    return name;
}

Engine::Ref<Engine::MeshRenderer> GlobeCameraMovement::HighlightOf(const std::string& countryName) const {
    Engine::Ref<Engine::MeshRenderer> highlight;
    if (!countryMapping.TryGetValue(countryName, highlight)) {
        throw Engine::KeyNotFoundError("Could not find zoomTarget for country: " + countryName);
    }
    return highlight;
}

Engine::Ref<Engine::MeshRenderer> GlobeCameraMovement::RightAnswersHighlight() const {
    const QuestionData& question = QuestionManager::GetCurrentQuestion();
    // The cast turns a negative index into a huge one, which at() rejects with an exception just
    // like an index past the end.
    const std::string& answer = question.answers.at(static_cast<std::size_t>(question.correctAnswerIndex));
    return HighlightOf(BareCountryName(answer));
}

void GlobeCameraMovement::Awake() {
    cameraRef = GetComponent<Engine::Camera>();
    if (cameraRef) {
        defaultFieldOfView = cameraRef->FieldOfView();
    }
    zoomTarget = globe;
    // Reading z alone gives the distance for a camera on the z axis of a globe at the origin: z =
    // -14 gives 14. The first flight pulls out from this radius.
    currentRadius = std::fabs(GetTransform().Position().z);
}

void GlobeCameraMovement::OnEnable() {
    Korvo::GameStateSystem* states = States();
    if (states != nullptr) {
        states->onGameStateDidChange.Add(this, &GlobeCameraMovement::OnGameStateDidChange);
        InGameStateOf(states)->onQuizStateChanged.Add(this, &GlobeCameraMovement::OnQuizStateChanged);
    }
}

void GlobeCameraMovement::OnDisable() {
    Korvo::GameStateSystem* states = States();
    if (states != nullptr) {
        states->onGameStateDidChange.Remove(this, &GlobeCameraMovement::OnGameStateDidChange);
        InGameStateOf(states)->onQuizStateChanged.Remove(this, &GlobeCameraMovement::OnQuizStateChanged);
    }
    // Without the camera there is no flight to wait for.
    AnimT = 1.0f;
}

void GlobeCameraMovement::Update() {
    Korvo::GameStateSystem* states = States();
    if (states == nullptr) {
        return;
    }
    Korvo::GameState* current = states->CurrentGameState();
    if (IsInGame(current)) {
        // In play the steps go on after landing, so radius and framing keep following FreeViewport
        // when it changes.
        StepFlight();
    } else if (IsExploring(current) && flyingOutsidePlay) {
        StepFlight();
        // Cleared only after the step that reaches 1 has placed the camera, so Orbit and SetRadius
        // start from the landed pose. Stepping then stops, or the next frame would undo the
        // player's turn.
        flyingOutsidePlay = AnimT < 1.0f;
    }
}

void GlobeCameraMovement::OnGameStateDidChange(Korvo::GameState* newState) {
    // Entering play needs the current question to be set already. A right answer with no entry in
    // countryMapping throws from here.
    ChangeZoomTarget(IsInGame(newState) ? RightAnswersHighlight() : globe);
}

void GlobeCameraMovement::OnQuizStateChanged(QuizState newState) {
    if (newState == QuizState::LoadingQuestion) {
        ChangeZoomTarget(RightAnswersHighlight());
    }
}

void GlobeCameraMovement::ChangeZoomTarget(Engine::Ref<Engine::MeshRenderer> target) {
    // The globe is a zoom target too, but switching its renderer off would make the Earth itself
    // disappear.
    if (zoomTarget != globe) {
        SwitchHighlight(zoomTarget, false);
    }
    zoomTarget = std::move(target);
    SwitchHighlight(zoomTarget, true);
    // The in-game state may read AnimT before the next flight step begins the flight.
    if (zoomTarget != prevZoomTarget) {
        // Skipped when the target is the one last flown to, as when two questions in a row share a
        // right answer: no flight follows, so nobody has to wait for one.
        AnimT = 0.0f;
    }
}

void GlobeCameraMovement::FlyTo(Engine::Ref<Engine::MeshRenderer> target) {
    // Without this, StepFlight would see no change and start nothing. With no previous target to
    // measure from, the flight lasts animationDurationScale seconds.
    if (target == zoomTarget) {
        prevZoomTarget = nullptr; // a new flight, from where the camera is now
    }
    ChangeZoomTarget(std::move(target));
    flyingOutsidePlay = true;
}

void GlobeCameraMovement::Orbit(float yawDegrees, float pitchDegrees) {
    if (IsFlying()) {
        return;
    }
    constexpr float MaxPitch = 80.0f;
    // The camera looks at the centre from `away`; its yaw and pitch are that direction's.
    const Engine::Vector3 away = GetTransform().Rotation() * Engine::Vector3::Back();
    const float yaw = std::atan2(away.x, away.z) * Engine::Mathf::Rad2Deg + yawDegrees;
    // The inner clamp keeps rounding just past 1 from making asin return NaN. The outer one stops
    // short of the poles, where the view direction would be parallel to the up vector: 75 degrees
    // plus 10 gives 80.
    const float pitch = std::clamp(std::asin(std::clamp(away.y, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg + pitchDegrees,
                                   -MaxPitch, MaxPitch);
    const float yawRadians = yaw * Engine::Mathf::Deg2Rad;
    const float pitchRadians = pitch * Engine::Mathf::Deg2Rad;
    const Engine::Vector3 turned{std::cos(pitchRadians) * std::sin(yawRadians), std::sin(pitchRadians),
                                 std::cos(pitchRadians) * std::cos(yawRadians)};
    PlaceCamera(Engine::Quaternion::LookRotation(turned * -1.0f, Engine::Vector3::Up()));
}

void GlobeCameraMovement::SetRadius(float radius) {
    if (IsFlying()) {
        return;
    }
    // The radius is taken as given, without a check against minimumRadius, so limits are up to the
    // caller.
    currentRadius = radius;
    PlaceCamera(GetTransform().Rotation());
}

void GlobeCameraMovement::PlaceCamera(Engine::Quaternion rotation) {
    const Engine::Vector3 globeCentre = globe ? globe->WorldBounds().center : Engine::Vector3::Zero();
    const Engine::Vector2 offset = xyOffset + framingOffset;
    // The offset is turned with the camera and added after the pull back, so it slides the view
    // sideways without changing where the camera faces.
    const Engine::Vector3 position = globeCentre + (rotation * Engine::Vector3::Back()) * currentRadius +
                                     rotation * Engine::Vector3{offset.x, offset.y, 0.0f};
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

Engine::Vector2Int GlobeCameraMovement::ScreenSize() const {
    const Engine::FrameRenderer* frames = Engine::FrameRenderer::Current();
    return frames != nullptr ? frames->ScreenSize() : Engine::Vector2Int{};
}

float GlobeCameraMovement::NarrowerAxisFieldOfView() const {
    if (!cameraRef) {
        return defaultFieldOfView;
    }
    const float aspect = cameraRef->Aspect(ScreenSize());
    if (aspect < 1.0f) {
        const float halfVertical = defaultFieldOfView * 0.5f * Engine::Mathf::Deg2Rad;
        // The tangent scales with the aspect, not the angle: 60 degrees at aspect 0.5 gives 2 *
        // atan(0.577 * 0.5), about 32 degrees.
        return 2.0f * std::atan(std::tan(halfVertical) * aspect) * Engine::Mathf::Rad2Deg;
    }
    return cameraRef->FieldOfView();
}

float GlobeCameraMovement::ZoomedInRadius(const Engine::Bounds& target) const {
    // The free part's smaller side as a share of the screen's narrower side, which the field of
    // view spans.
    float share = 1.0f;
    const Engine::Vector2Int screen = ScreenSize();
    if (screen.x > 0 && screen.y > 0) {
        const float narrower = static_cast<float>(std::min(screen.x, screen.y));
        // On a 1000 x 2000 screen a free part of full width and half height still has share 1, as
        // it is 1000 pixels each way; at a quarter of the height the share is 0.5.
        share = std::min({1.0f, FreeViewport.width * static_cast<float>(screen.x) / narrower,
                          FreeViewport.height * static_cast<float>(screen.y) / narrower});
    }
    share = std::max(share, 0.05f); // a free part too thin to frame in still gives a distance
    const float fitted = target.extents.Magnitude() * zoomMargin / std::sin(NarrowerAxisFieldOfView() * Engine::Mathf::Deg2Rad);
    // With a 60 degree field of view and extents of length 1, fitted is 1.75 / 0.866, about 2.02.
    // Share 1 gives 7.02, raised to the minimum of 8; share 0.5 gives 9.04.
    return std::max(minimumRadius, fitted / share + GlobeRadius);
}

Engine::Vector2 GlobeCameraMovement::FramingAt(float depth) const {
    const Engine::Vector2Int screen = ScreenSize();
    if (!cameraRef || screen.x <= 0 || screen.y <= 0) {
        return {};
    }
    const float halfHeight = std::tan(cameraRef->FieldOfView() * 0.5f * Engine::Mathf::Deg2Rad) * depth;
    const float halfWidth = halfHeight * cameraRef->Aspect(screen);
    // The free part's centre from -1 to 1 across the screen; the camera moves the other way.
    const Engine::Vector2 centre = FreeViewport.Center();
    // With only the right half free, centre.x is 0.75 and the camera moves left by half of
    // halfWidth, which shifts the target right. A centre of 0.5 gives no move.
    return {-(2.0f * centre.x - 1.0f) * halfWidth, -(2.0f * centre.y - 1.0f) * halfHeight};
}

void GlobeCameraMovement::StepFlight() {
    const float now = Engine::Time::GameTime();
    Engine::Transform& transform = GetTransform();
    if (zoomTarget != prevZoomTarget) {
        timeOfLastZoomTargetChange = now;
        float duration = animationDurationScale;
        if (zoomTarget && prevZoomTarget) {
            const float distance = (zoomTarget->WorldBounds().center - prevZoomTarget->WorldBounds().center).Magnitude();
            // Centres 10 units apart take 10 / 5 * 2 = 4 seconds; 2 units apart would take 0.8 and
            // is raised to 1.
            duration = std::max(minAnimationDuration, distance / GlobeRadius * animationDurationScale);
        }
        animationDuration = duration;
        prevZoomTarget = zoomTarget;
        // The start is wherever the camera is now, so a target changed in mid-flight continues
        // without a jump.
        prevRot = transform.Rotation();
        prevRadius = currentRadius;
        prevFramingOffset = framingOffset;
        // Longer flights climb higher: 4 seconds add 40 to the starting radius.
        spaceRadius = currentRadius + duration * maxSpaceRadius;
        AnimT = 0.0f;
    } else {
        AnimT = animationDuration > 0.0f
                    ? std::clamp((now - timeOfLastZoomTargetChange) / animationDuration, 0.0f, 1.0f)
                    : 1.0f;
    }

    const Engine::Bounds targetBounds = zoomTarget ? zoomTarget->WorldBounds() : Engine::Bounds{};
    const Engine::Vector3 globeCentre = globe ? globe->WorldBounds().center : Engine::Vector3::Zero();

    constexpr auto Ease = Easings::Functions::QuadraticEaseInOut;
    if (AnimT <= 0.5f) {
        // Both halves meet at spaceRadius when AnimT is 0.5. The end of the second half is worked
        // out anew each step, so it follows a changing FreeViewport.
        currentRadius = Easings::Interpolate(prevRadius, spaceRadius, 2.0f * AnimT, Ease);
    } else {
        currentRadius = Easings::Interpolate(spaceRadius, ZoomedInRadius(targetBounds), 2.0f * (AnimT - 0.5f), Ease);
    }
    // The depth runs from the camera to the target rather than to the globe's centre, so
    // currentRadius must be updated first.
    const Engine::Vector2 framing = FramingAt(currentRadius - (targetBounds.center - globeCentre).Magnitude());
    const float along = Easings::Interpolate(AnimT, Ease);
    framingOffset = prevFramingOffset + (framing - prevFramingOffset) * along;

    const Engine::Vector3 sum = globeCentre + targetBounds.center;
    // A vector this short has no usable direction, as when the target is the globe itself at the
    // origin.
    const Engine::Vector3 direction = sum.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : sum.Normalized();
    const Engine::Quaternion targetRotation = Engine::Quaternion::LookRotation(direction * -1.0f, Engine::Vector3::Up());
    PlaceCamera(Engine::Quaternion::Slerp(prevRot, targetRotation, along));
}
