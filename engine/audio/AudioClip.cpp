#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/internal/AudioDecoder.h"
#include "engine/audio/internal/SdlThread.h"
#include "engine/core/Exceptions.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::shared_future<std::shared_ptr<const Samples>> samples)
    : name(std::move(name)), samples(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::FromFile(std::string name, std::filesystem::path file) {
    auto decoded = std::make_shared<std::promise<std::shared_ptr<const Samples>>>();
    std::shared_future<std::shared_ptr<const Samples>> decoding = decoded->get_future().share();
    auto decode = [decoded, file = std::move(file)] {
        try {
            decoded->set_value(std::make_shared<const Samples>(Detail::DecodeAudioFile(file)));
        } catch (...) {
            decoded->set_exception(std::current_exception());
        }
    };
    if (SDL_Thread* thread = Detail::StartSdlThread("zemlo-decode", decode)) {
        SDL_DetachThread(thread);
    } else {
        decode();
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(decoding));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, Samples samples) {
    std::promise<std::shared_ptr<const Samples>> ready;
    ready.set_value(std::make_shared<const Samples>(std::move(samples)));
    return std::make_shared<const AudioClip>(std::move(name), ready.get_future().share());
}

bool AudioClip::IsReady() const {
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Samples& AudioClip::Decoded() const { return *samples.get(); }

float AudioClip::Length() const {
    return static_cast<float>(Decoded().Frames()) / static_cast<float>(Frequency);
}

} // namespace Engine
