// libFuzzer target for the scene-file reader (SceneFile::Instantiate) with every type of the
// framework and the game registered. Every input must either build a scene or be refused with
// FieldError; a refused file must leave no scene behind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/SceneFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/FieldError.h"
#include "framework/core/KorvoRegistration.h"
#include "game/ZemloApplication.h"

namespace {

std::string input;

Engine::Runtime& FuzzRuntime() {
    static std::unique_ptr<Engine::Runtime> runtime = [] {
        auto made = std::make_unique<Engine::Runtime>();
        Korvo::RegisterKorvoTypes(made->Types());
        ZemloApplication::RegisterZemloTypes(made->Types());
        Engine::SceneManager::CreateScene("Host");
        Engine::SceneManager::RegisterSceneBuilder("Fuzzed", [](Engine::Scene scene) {
            Engine::SceneFile::Instantiate("fuzzed.json", input, scene);
        });
        return made;
    }();
    return *runtime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Runtime& runtime = FuzzRuntime();
    input.assign(reinterpret_cast<const char*>(data), size);
    const int before = Engine::SceneManager::SceneCount();
    try {
        const Engine::Scene scene = Engine::SceneManager::LoadScene("Fuzzed", Engine::LoadSceneMode::Additive);
        Engine::SceneManager::UnloadSceneAsync(scene);
    } catch (const Engine::FieldError&) {
        if (Engine::SceneManager::SceneCount() != before) {
            __builtin_trap();
        }
    }
    // Unloads and destructions complete over two frames.
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    return 0;
}
