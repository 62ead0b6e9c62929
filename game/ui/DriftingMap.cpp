/*
 * Each frame advances a looping drift time, turns it into a share of the period and places the
 * strip at that share of its width, rounded to whole pixel steps.
 */
#include "game/ui/DriftingMap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/services/AccessibilitySystem.h"

namespace Zemlo::UI {

// Rounds down, then negates: phase 0.1 of width 1005 is 100.5, which in steps of 2 gives -100.
float DriftingMap::SnappedOffset(float phase, float width, float stepUnits) {
    const float offset = phase * width;
    return -(stepUnits > 0 ? std::floor(offset / stepUnits) * stepUnits : offset);
}

void DriftingMap::Update() {
    auto& rect = static_cast<Engine::RectTransform&>(GetGameObject().GetTransform());
    const float width = rect.GetRect().width;
    if (period <= 0 || width <= 0) {
        return;
    }
    // Screen pixels per unit of the strip, from its corners on screen.
    const auto corners = rect.GetWorldCorners();
    const float pixelWidth = corners[2].x - corners[0].x;
    // A strip 1000 units wide that covers 2000 pixels moves 0.5 units per one-pixel step.
    const float stepUnits = pixelWidth > 0 ? stepPixels * width / pixelWidth : 0.0f;
    const Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    const bool drifts = states == nullptr || states->UnscaledTimeSinceLastStateChange() < restAfterSeconds;
    if (drifts && !AccessibilitySystem::ReducesMotion()) {
        // driftTime survives a rest, so the map resumes where it stopped; fmod keeps the phase
        // below 1.
        driftTime = std::fmod(driftTime + Engine::Time::UnscaledDeltaTime(), period);
    }
    const float phase = driftTime / period;
    const Engine::Vector2 position = rect.AnchoredPosition();
    const float x = SnappedOffset(phase, width, stepUnits);
    if (x != position.x) {
        rect.SetAnchoredPosition({x, position.y});
    }
}

} // namespace Zemlo::UI
