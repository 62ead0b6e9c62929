#include "engine/audio/internal/SdlThread.h"

#include <SDL.h>

#include <memory>

namespace Engine::Detail {

namespace {
int Run(void* data) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(data));
    (*work)();
    return 0;
}
} // namespace

SDL_Thread* StartSdlThread(const char* name, std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    SDL_Thread* thread = SDL_CreateThread(Run, name, owned.get());
    if (thread) {
        (void)owned.release();
    }
    return thread;
}

} // namespace Engine::Detail
