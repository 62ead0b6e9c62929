#pragma once
// GlobeCameraMovement: on the globe scene's main camera. In play it flies the camera to the right
// answer's country for each question and lights up that country's highlight: each flight pulls
// the camera out from the globe and back in over the new target, facing the globe's centre, and
// lasts longer the further the targets lie apart. Outside play the target is the globe itself and
// the camera stays where it is. The in-game state waits for AnimT to reach 1 before it shows a
// question. A landed country is framed inside FreeViewport, the part of the screen that what is
// drawn over the globe leaves free: the camera pulls back as far as that part is smaller than the
// screen's narrower side and moves in its view plane to put the country at that part's centre.
// While the globe is explored outside play, FlyTo starts the same flights and the player turns
// and zooms the camera between them.

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/states/QuizState.h"
#include "game/util/SerializableDictionary.h"

namespace Korvo {
class GameState;
}

class GlobeCameraMovement : public Engine::Behaviour {
public:
    static constexpr float GlobeRadius = 5.0f;
    // Removed from a country key to give the name countryMapping is keyed by.
    static constexpr const char* CountryKeyPrefix = "CountryData_";

    // The globe's own renderer: the zoom target outside play.
    Engine::Ref<Engine::MeshRenderer> globe;
    // Each country's highlight, by the bare country name.
    SerializableDictionary<std::string, Engine::Ref<Engine::MeshRenderer>> countryMapping;
    // Offset of the camera in its own view plane.
    Engine::Vector2 xyOffset{};
    // Margin factor around the target when zoomed in.
    float zoomMargin = 1.75f;
    // Closest camera distance from the globe's centre.
    float minimumRadius = 8.0f;
    // Seconds of flight per globe radius travelled.
    float animationDurationScale = 2.0f;
    // Shortest flight, seconds.
    float minAnimationDuration = 1.0f;
    // How far the camera pulls out per second of flight.
    float maxSpaceRadius = 10.0f;
    // The object being looked at.
    Engine::Ref<Engine::MeshRenderer> zoomTarget;

    // Progress of the current flight, 0 to 1; 1 while no flight is under way (and while no
    // GlobeCameraMovement is enabled).
    static float AnimT;
    // The part of the screen left free over the globe, in viewport units (0 to 1, +Y up); the
    // whole screen unless the in-play layout says otherwise.
    static Engine::Rect FreeViewport;

    // The bare country name of a country key: every "CountryData_" removed.
    static std::string BareCountryName(const std::string& countryKey);
    // The highlight of a country by its bare name. Engine::KeyNotFoundError ("Could not find
    // zoomTarget for country: " and the name) when countryMapping has none.
    Engine::Ref<Engine::MeshRenderer> HighlightOf(const std::string& countryName) const;

    // One flight step at the engine's game time: begins a flight when the target changed, then
    // places the camera along it.
    void StepFlight();

    // Outside play: makes `target` (a country's highlight) the zoom target as a question does
    // in play, and flies there while the globe is explored; the current target again flies
    // back to it from wherever the camera has been turned.
    void FlyTo(Engine::Ref<Engine::MeshRenderer> target);
    // Whether a flight started by FlyTo has yet to land.
    bool IsFlying() const { return flyingOutsidePlay; }
    // Turns the camera round the globe's centre, `yawDegrees` about the world's up axis and
    // `pitchDegrees` towards the poles (kept 80 degrees from them), at the current distance, or
    // moves it to `radius` from the centre; ignored during a flight.
    void Orbit(float yawDegrees, float pitchDegrees);
    void SetRadius(float radius);

    float CurrentRadius() const { return currentRadius; }
    float AnimationDuration() const { return animationDuration; }
    float DefaultFieldOfView() const { return defaultFieldOfView; }
    // The field of view across the narrower screen axis, degrees.
    float NarrowerAxisFieldOfView() const;
    // The landed distance from the globe's centre for `target` framed in FreeViewport.
    float ZoomedInRadius(const Engine::Bounds& target) const;
    // The camera's move in its view plane, on top of xyOffset, that puts the current target's
    // centre at FreeViewport's centre.
    Engine::Vector2 FramingOffset() const { return framingOffset; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGameStateDidChange(Korvo::GameState* newState);
    void OnQuizStateChanged(QuizState newState);
    // Switches the current target's highlight off (unless it is the globe), makes `target` the
    // zoom target and switches it on. A change of target makes the flight pending at once, so
    // AnimT reads 0 until the camera has landed.
    void ChangeZoomTarget(Engine::Ref<Engine::MeshRenderer> target);
    Engine::Ref<Engine::MeshRenderer> RightAnswersHighlight() const;
    Engine::Vector2Int ScreenSize() const;
    // Places the camera `currentRadius` from the globe's centre, turned by `rotation` and moved
    // by xyOffset in its view plane.
    void PlaceCamera(Engine::Quaternion rotation);
    // The view-plane move that shows a point on the camera's axis `depth` in front of it at
    // FreeViewport's centre.
    Engine::Vector2 FramingAt(float depth) const;

    Engine::Ref<Engine::Camera> cameraRef;
    float defaultFieldOfView = 60.0f;
    float timeOfLastZoomTargetChange = 0.0f;
    float currentRadius = 0.0f;
    Engine::Ref<Engine::MeshRenderer> prevZoomTarget;
    float animationDuration = 0.0f;
    float prevRadius = 0.0f;
    float spaceRadius = 0.0f;
    Engine::Quaternion prevRot = Engine::Quaternion::Identity();
    Engine::Vector2 framingOffset{};
    Engine::Vector2 prevFramingOffset{};
    bool flyingOutsidePlay = false;
};
