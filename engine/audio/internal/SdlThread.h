#pragma once
// StartSdlThread: runs work on a thread made by SDL, which frees SDL's per-thread state (the
// text of its last error) when the thread ends; a std::thread that calls SDL would leak it.
// Internal to engine/audio.

#include <functional>

struct SDL_Thread;

namespace Engine::Detail {

// The thread running `work`, to be joined with SDL_WaitThread or let go with
// SDL_DetachThread; null when SDL can't make one (the caller then runs `work` itself).
SDL_Thread* StartSdlThread(const char* name, std::function<void()> work);

} // namespace Engine::Detail
