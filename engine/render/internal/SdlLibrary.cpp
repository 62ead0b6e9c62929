/*
 * Counts live holders in one static integer, raised only after a successful start, so a
 * constructor that throws leaves the count as it was.
 */
#include "engine/render/internal/SdlLibrary.h"

#include <SDL.h>

#include "engine/core/Exceptions.h"

namespace Engine::Detail {

namespace {
int& Holders() {
    static int holders = 0;
    return holders;
}
} // namespace

std::string SdlError() {
    const char* message = SDL_GetError();
    return message && *message ? message : "no reason given";
}

SdlLibrary::SdlLibrary(std::uint32_t subsystems, const std::string& purpose) : subsystems(subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        // Copied before SDL_Quit, which may discard the message.
        const std::string reason = SdlError();
        if (Holders() == 0) {
            SDL_Quit();
        }
        throw Exception(purpose + ": " + reason);
    }
    ++Holders();
}

SdlLibrary::~SdlLibrary() {
    SDL_QuitSubSystem(subsystems);
    if (--Holders() == 0) {
        SDL_Quit();
    }
}

} // namespace Engine::Detail
