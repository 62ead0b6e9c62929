/*
 * Makes clips whose samples arrive through a shared future. A clip from a file carries a decode
 * function and an empty future; the first question about its readiness, samples or length installs
 * the real future and hands the work to a detached thread. A clip from samples has no decode
 * function and a future already fulfilled, so the same questions are answered at once.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/internal/AudioDecoder.h"
#include "engine/audio/internal/SdlThread.h"
#include "engine/core/Exceptions.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::function<Samples()> decode, std::shared_future<std::shared_ptr<const Samples>> ready)
    : name(std::move(name)), decode(std::move(decode)), samples(std::move(ready)) {}

std::shared_ptr<const AudioClip> AudioClip::FromFile(std::string name, std::filesystem::path file) {
    return std::make_shared<const AudioClip>(std::move(name), [file = std::move(file)] { return Detail::DecodeAudioFile(file); },
                                             std::shared_future<std::shared_ptr<const Samples>>());
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, Samples samples) {
    std::promise<std::shared_ptr<const Samples>> ready;
    ready.set_value(std::make_shared<const Samples>(std::move(samples)));
    return std::make_shared<const AudioClip>(std::move(name), nullptr, ready.get_future().share());
}

void AudioClip::StartDecoding() const {
    if (!decode) {
        return;
    }
    std::call_once(decodingStarted, [this] {
        auto decoded = std::make_shared<std::promise<std::shared_ptr<const Samples>>>();
        // The future is in place before the work starts, and call_once makes every caller wait
        // until it is.
        samples = decoded->get_future().share();
        // Captures the promise and a copy of `decode` but not `this`: the detached thread may
        // outlive the clip.
        auto run = [decoded, decode = decode] {
            try {
                decoded->set_value(std::make_shared<const Samples>(decode()));
            } catch (...) {
                // The future keeps the exception, so each later get() raises it again.
                decoded->set_exception(std::current_exception());
            }
        };
        if (SDL_Thread* thread = Detail::StartSdlThread("zemlo-decode", run)) {
            SDL_DetachThread(thread);
        } else {
            // Without a thread the caller decodes here, and the future is ready on return.
            run();
        }
    });
}

bool AudioClip::IsReady() const {
    StartDecoding();
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Samples& AudioClip::Decoded() const {
    StartDecoding();
    // The reference points into samples the clip's future owns, so it is valid only while the clip
    // lives.
    return *samples.get();
}

float AudioClip::Length() const {
    // 72000 frames at 48000 a second give 1.5 seconds.
    return static_cast<float>(Decoded().Frames()) / static_cast<float>(Frequency);
}

} // namespace Engine
