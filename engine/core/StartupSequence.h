#pragma once
// StartupSequence: the fixed points of the program's start-up at which the layers above hook
// their set-up, and the first scene load between them:
//   SubsystemRegistration  before any scene exists
//   BeforeSceneLoad        immediately before the first scene loads
//   (the first scene loads)
//   AfterSceneLoad         once the first scene has loaded

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class StartupPoint { SubsystemRegistration, BeforeSceneLoad, AfterSceneLoad };

class StartupSequence {
public:
    // Hooks run in the order they were added at each point; a hook may add hooks, which run
    // when their point comes (still this one, for the current point).
    void Add(StartupPoint point, std::function<void()> hook);
    // Runs the sequence, loading the registered scene `firstScene` in single mode.
    void Run(const std::string& firstScene);

private:
    void RunPoint(StartupPoint point);
    std::vector<std::pair<StartupPoint, std::function<void()>>> hooks;
};

} // namespace Engine
