#pragma once
// Helpers of the UI tests: controllers read from JSON text through the data-asset path.

#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/ui/AnimatorController.h"
#include "tests/support/TemporaryDirectory.h"

namespace EngineTests {

// The controller that the JSON text `json` describes, read as a data-asset file would be.
inline std::unique_ptr<Engine::AnimatorController> ReadController(const std::string& json) {
    TemporaryDirectory folder("zemlo-animator");
    const auto file = folder.Path() / "Controller.json";
    std::ofstream(file) << json;
    std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(file);
    auto* controller = dynamic_cast<Engine::AnimatorController*>(asset.get());
    if (!controller) {
        throw std::runtime_error("not an animator controller");
    }
    asset.release();
    return std::unique_ptr<Engine::AnimatorController>(controller);
}

} // namespace EngineTests
