#pragma once
// SdlLibrary: keeps SDL initialised while any holder lives. Each holder starts the SDL
// subsystems it names and stops them when it goes; the last holder to go shuts SDL down
// completely, so that a process (or a test) leaves nothing of SDL behind.
// Internal to engine/render and engine/input (SDL's devices); main thread only.

#include <cstdint>
#include <string>

namespace Engine::Detail {

class SdlLibrary {
public:
    // Starts the subsystems (SDL_INIT_* flags; 0 for none). A failure raises Engine::Exception
    // starting with `purpose` and giving SDL's reason.
    SdlLibrary(std::uint32_t subsystems, const std::string& purpose);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    std::uint32_t subsystems;
};

// SDL's message for the last failure.
std::string SdlError();

} // namespace Engine::Detail
