#include "engine/audio/internal/ChannelMixer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine::Detail {

ChannelMixer::ChannelMixer(int channels) : channels(static_cast<std::size_t>(std::max(channels, 0))) {}

std::size_t ChannelMixer::Index(int channel) const {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels.size()) {
        throw ArgumentError("There is no mixer channel " + std::to_string(channel) + " (there are " +
                            std::to_string(channels.size()) + ")");
    }
    return static_cast<std::size_t>(channel);
}

int ChannelMixer::Play(std::span<const std::int16_t> samples, bool loop) {
    const auto idle = std::ranges::find(channels, false, &Channel::playing);
    if (idle == channels.end()) {
        return -1;
    }
    const int channel = static_cast<int>(idle - channels.begin());
    PlayOn(channel, samples, loop);
    return channel;
}

void ChannelMixer::PlayOn(int channel, std::span<const std::int16_t> samples, bool loop) {
    Channel& c = channels[Index(channel)];
    c.samples = samples;
    c.position = 0;
    c.loop = loop;
    c.paused = false;
    c.playing = !samples.empty();
}

bool ChannelMixer::IsPlaying(int channel) const { return channels[Index(channel)].playing; }

void ChannelMixer::SetVolume(int channel, int volume) { channels[Index(channel)].volume = std::clamp(volume, 0, MaxVolume); }

void ChannelMixer::SetLoop(int channel, bool loop) { channels[Index(channel)].loop = loop; }

void ChannelMixer::SetPaused(int channel, bool paused) { channels[Index(channel)].paused = paused; }

void ChannelMixer::Stop(int channel) { channels[Index(channel)].playing = false; }

void ChannelMixer::StopAll() {
    for (Channel& c : channels) {
        c.playing = false;
    }
}

void ChannelMixer::Mix(std::span<std::int16_t> out) {
    std::ranges::fill(out, std::int16_t{0});
    for (Channel& c : channels) {
        std::size_t done = 0;
        while (c.playing && !c.paused && done < out.size()) {
            const std::size_t count = std::min(out.size() - done, c.samples.size() - c.position);
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data() + done), reinterpret_cast<const Uint8*>(c.samples.data() + c.position),
                               AUDIO_S16SYS, static_cast<Uint32>(count * sizeof(std::int16_t)), c.volume);
            done += count;
            c.position += count;
            if (c.position == c.samples.size()) {
                c.position = 0;
                c.playing = c.loop;
            }
        }
    }
}

} // namespace Engine::Detail
