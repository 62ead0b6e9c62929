#include "game/services/AccessibilitySystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/storage/PersistentStore.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"

namespace {

bool IsOffered(int percent) {
    return std::find(AccessibilitySystem::TextScalePercents.begin(), AccessibilitySystem::TextScalePercents.end(), percent) !=
           AccessibilitySystem::TextScalePercents.end();
}

} // namespace

void AccessibilitySystem::Setup() {
    // The game service's own screens follow the text size too.
    if (Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>()) {
        platform->GetPlatformServices().SetScreenTextScale(&AccessibilitySystem::CurrentTextScale);
    }
    if (!Engine::PersistentStore::HasCurrent()) {
        return;
    }
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const int percent = store.GetInt(TextScaleKey, TextScalePercents[0]);
    textScalePercent = IsOffered(percent) ? percent : TextScalePercents[0];
    reduceMotion = store.GetInt(ReduceMotionKey, 0) == 1;
}

void AccessibilitySystem::SetTextScalePercent(int percent) {
    if (!IsOffered(percent)) {
        throw Engine::ArgumentError("Text size " + std::to_string(percent) + " % is not one of the offered sizes");
    }
    if (Engine::PersistentStore::HasCurrent()) {
        Engine::PersistentStore::Current().SetInt(TextScaleKey, percent);
    }
    if (percent != textScalePercent) {
        textScalePercent = percent;
        OnTextScaleChanged.Invoke(static_cast<float>(percent) / 100.0f);
    }
}

void AccessibilitySystem::SetMotionReduced(bool reduced) {
    reduceMotion = reduced;
    if (Engine::PersistentStore::HasCurrent()) {
        Engine::PersistentStore::Current().SetInt(ReduceMotionKey, reduced ? 1 : 0);
    }
}

float AccessibilitySystem::CurrentTextScale() {
    const auto* system = Korvo::Systems::Get<AccessibilitySystem>();
    return system != nullptr ? static_cast<float>(system->textScalePercent) / 100.0f : 1.0f;
}

bool AccessibilitySystem::ReducesMotion() {
    const auto* system = Korvo::Systems::Get<AccessibilitySystem>();
    return system != nullptr && system->reduceMotion;
}
