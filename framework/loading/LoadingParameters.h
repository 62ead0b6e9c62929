#pragma once
// LoadingParameters: what one loading operation is to leave loaded, and its optional custom
// steps. `bundles` may be absent only when bundles are not in use; `scenes` names scenes or
// paths (only the file name without extension counts), the last becoming the active scene.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace Korvo::Loading {

// A custom step of the asynchronous flow: makes the routine the flow waits for.
using LoadingFlowCallback = std::function<Engine::Routine()>;

struct LoadingParameters {
    std::optional<std::vector<std::string>> bundles;
    std::optional<std::vector<std::string>> scenes;
    std::optional<std::vector<std::function<void()>>> customRoutines;
    std::optional<std::vector<LoadingFlowCallback>> customRoutinesAsync;

    LoadingParameters() = default;
    explicit LoadingParameters(std::vector<std::string> scenes) : scenes(std::move(scenes)) {}
    LoadingParameters(std::vector<std::string> bundles, std::vector<std::string> scenes)
        : bundles(std::move(bundles)), scenes(std::move(scenes)) {}
    LoadingParameters(std::vector<std::string> bundles, std::vector<std::string> scenes,
                      std::vector<std::function<void()>> customRoutines)
        : bundles(std::move(bundles)), scenes(std::move(scenes)), customRoutines(std::move(customRoutines)) {}
    LoadingParameters(std::vector<std::string> bundles, std::vector<std::string> scenes,
                      std::vector<LoadingFlowCallback> customRoutinesAsync)
        : bundles(std::move(bundles)), scenes(std::move(scenes)), customRoutinesAsync(std::move(customRoutinesAsync)) {}
};

} // namespace Korvo::Loading
