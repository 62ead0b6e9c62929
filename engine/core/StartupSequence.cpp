#include "engine/core/StartupSequence.h"

#include "engine/core/SceneManager.h"

namespace Engine {

void StartupSequence::Add(StartupPoint point, std::function<void()> hook) { hooks.emplace_back(point, std::move(hook)); }

void StartupSequence::RunPoint(StartupPoint point) {
    // By index and on a copy: a hook may add hooks, which moves the list.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].first == point) {
            const std::function<void()> hook = hooks[i].second;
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
