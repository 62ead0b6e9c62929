#pragma once
// ChannelMixer: the channels SdlAudioOutput plays, added together into the device's buffer on
// SDL's audio thread. A channel plays interleaved 16-bit stereo samples that it does not own
// (the caller keeps them alive while the channel plays), once or over and over, at a volume
// from 0 to MaxVolume, and can be paused. Mixing adds each channel at its volume with SDL's own
// mixing routine (clamped at the 16-bit range), as SDL_mixer does. Not thread-safe: the output
// holds the device's lock around every call but Mix, which SDL calls with it held. Internal to
// engine/audio.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Detail {

class ChannelMixer {
public:
    static constexpr int MaxVolume = 128;

    explicit ChannelMixer(int channels);

    // Starts `samples` on the first idle channel and gives its number; -1 when every channel
    // is playing (the sound is dropped).
    int Play(std::span<const std::int16_t> samples, bool loop);
    // Starts `samples` from their beginning on `channel`, whatever it was playing.
    void PlayOn(int channel, std::span<const std::int16_t> samples, bool loop);
    // Whether `channel` has samples left to play (a paused channel has).
    bool IsPlaying(int channel) const;
    void SetVolume(int channel, int volume);
    // Switched off, the pass under way plays to its end and the channel stops there.
    void SetLoop(int channel, bool loop);
    void SetPaused(int channel, bool paused);
    void Stop(int channel);
    void StopAll();
    // Fills `out` (interleaved stereo) with every unpaused channel's next samples added together.
    void Mix(std::span<std::int16_t> out);

private:
    struct Channel {
        std::span<const std::int16_t> samples;
        std::size_t position = 0;
        int volume = MaxVolume;
        bool loop = false;
        bool paused = false;
        bool playing = false;
    };

    // `channel` as an index; an ArgumentError outside the mixer.
    std::size_t Index(int channel) const;

    std::vector<Channel> channels;
};

} // namespace Engine::Detail
