#pragma once
// AudioClip: a sound decoded into the engine's one playback format (48 kHz, two channels,
// interleaved 16-bit samples). A clip is shared (std::shared_ptr<const AudioClip>) by every
// config and source that plays it, and a file's clip is decoded once, on a worker thread started
// the first time it is asked for (IsReady, Decoded or Length: an output asks when it is first
// played), so that the many clips a screen names but does not play (every mode's music) take no
// memory: its name is known at once, its samples when IsReady(). Outputs start a clip whose
// decoding is still running as soon as it finishes, so neither making nor playing a clip waits.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static constexpr int Frequency = 48000;
    static constexpr int Channels = 2;

    struct Samples {
        std::vector<std::int16_t> interleaved; // Channels values per frame
        int Frames() const { return static_cast<int>(interleaved.size() / Channels); }
    };

    // A clip of the OGG Vorbis or WAV file `file` (chosen by its content, not its name), decoded
    // on a worker thread once it is first asked for; `name` is the clip's name.
    static std::shared_ptr<const AudioClip> FromFile(std::string name, std::filesystem::path file);
    // A clip of samples already in the playback format (generated sounds, tests).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, Samples samples);

    const std::string& Name() const { return name; }
    // Whether decoding has ended (with samples or with an error); starts it if it has not begun.
    bool IsReady() const;
    // The decoded samples, waiting for the decoder if needed. A file that could not be decoded
    // raises Engine::Exception naming the file and the fault, at every call.
    const Samples& Decoded() const;
    // The length in seconds (waits like Decoded).
    float Length() const;

    // A clip whose samples `decode` makes (on a worker thread, when first asked for), or, with
    // no `decode`, the samples `ready` holds.
    AudioClip(std::string name, std::function<Samples()> decode, std::shared_future<std::shared_ptr<const Samples>> ready);

private:
    // Starts decoding unless it has begun (or there is nothing to decode).
    void StartDecoding() const;

    std::string name;
    std::function<Samples()> decode;
    mutable std::once_flag decodingStarted;
    mutable std::shared_future<std::shared_ptr<const Samples>> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
