/*
 * Keeps a second camera on the same side of the globe as the main one and shows it only in play.
 * Awake records the camera's z position as its signed radius, state changes switch the camera on
 * or off, and each Update moves it and then fits its viewport to the screen size.
 */
#include "game/globe/GlobeMiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/states/InGameState.h"

void GlobeMiniMap::Awake() {
    // The sign is kept, and FollowEarthCamera negates it: a z of -16 puts the camera 16 units out
    // on the main camera's side.
    radius = GetTransform().Position().z;
    minimapCamera = GetComponent<Engine::Camera>();
}

void GlobeMiniMap::OnEnable() {
    if (auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>()) {
        states->onGameStateDidChange.Add(this, &GlobeMiniMap::OnGameStateDidChange);
    }
}

void GlobeMiniMap::OnDisable() {
    if (auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>()) {
        states->onGameStateDidChange.Remove(this, &GlobeMiniMap::OnGameStateDidChange);
    }
}

void GlobeMiniMap::OnGameStateDidChange(Korvo::GameState* newState) {
    if (minimapCamera) {
        minimapCamera->SetEnabled(dynamic_cast<GameStates::InGameState*>(newState) != nullptr);
    }
}

void GlobeMiniMap::Update() {
    // Runs even while the camera is off, so its pose is already right when play begins.
    FollowEarthCamera();
    const Engine::FrameRenderer* frames = Engine::FrameRenderer::Current();
    if (minimapCamera && minimapCamera->IsEnabled() && frames != nullptr) {
        const Engine::Rect viewport = ViewportFor(frames->ScreenSize());
        if (!(minimapCamera->ViewportRect() == viewport)) {
            minimapCamera->SetViewportRect(viewport);
        }
    }
}

void GlobeMiniMap::FollowEarthCamera() {
    if (!earthCamera) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Transform& earth = earthCamera->GetTransform();
    if (shouldTilt) {
        // The direction is measured from the world origin, so the globe has to be centred there.
        transform.SetPosition(earth.Position().Normalized() * -radius);
        transform.SetRotation(earth.Rotation());
        return;
    }
    const Engine::Vector3 flat{earth.Position().x, 0.0f, earth.Position().z};
    // Straight above or below the origin nothing is left after y is dropped, and there is no
    // length to divide by.
    const Engine::Vector3 direction = flat.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : flat.Normalized();
    transform.SetPosition(direction * -radius);
    transform.SetRotation(Engine::Quaternion::LookRotation(direction * -1.0f, Engine::Vector3::Up()));
}

Engine::Rect GlobeMiniMap::ViewportFor(Engine::Vector2Int screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        // Returning the current viewport makes Update see no change until the screen has a size.
        return minimapCamera ? minimapCamera->ViewportRect() : Engine::Rect{0, 0, 1, 1};
    }
    return SquareViewport({static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)}, cameraMaxSize);
}

Engine::Rect GlobeMiniMap::SquareViewport(Engine::Vector2 size, float share) {
    float w = share;
    float h = share;
    if (size.x >= size.y) {
        // At 1920 x 1080 with share 0.2, w stays 0.2 and h becomes 0.356, both 384 pixels. The
        // bottom edge is then at 0.644, as y points up.
        h = share * size.x / size.y;
    } else {
        w = share * size.y / size.x;
    }
    return {0.0f, 1.0f - h, w, h};
}
