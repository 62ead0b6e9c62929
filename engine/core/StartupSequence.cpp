#include "engine/core/StartupSequence.h"

#include "engine/core/SceneManager.h"

namespace Engine {

void StartupSequence::Add(StartupPoint point, std::function<void()> hook) { hooks.emplace_back(point, std::move(hook)); }

void StartupSequence::RunPoint(StartupPoint point) {
    for (const auto& [p, hook] : hooks) {
        if (p == point) {
            hook();
        }
    }
}

void StartupSequence::Run(const std::string& firstScene) {
    RunPoint(StartupPoint::SubsystemRegistration);
    RunPoint(StartupPoint::BeforeSceneLoad);
    SceneManager::LoadScene(firstScene, LoadSceneMode::Single);
    RunPoint(StartupPoint::AfterSceneLoad);
}

} // namespace Engine
