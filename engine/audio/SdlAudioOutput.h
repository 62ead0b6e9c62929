#pragma once
// SdlAudioOutput: plays on the default audio device through SDL (48 kHz stereo, 16-bit; SDL
// converts to whatever the hardware takes), its sounds mixed by Detail::ChannelMixer. The device is opened on a thread of its own, so
// that making the output never delays a frame; sounds started before it is open, or before
// their clip has decoded, begin as soon as both are ready (a one-shot that would already have
// ended is dropped). Without a device the output logs one warning and stays silent, keeping
// time as the null output does. Pending starts are taken care of at every frame's PreUpdate
// and at every call. Main thread only, except for the opening thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/ChannelMixer.h"
#include "engine/audio/internal/PlaybackTimer.h"

struct SDL_Thread;

namespace Engine {

namespace Detail {
class SdlLibrary;
}

class SdlAudioOutput final : public AudioOutput {
public:
    // Starts opening the device; hooks into the current runtime's frame loop if there is one.
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    // Whether the device is open (false while it opens and when there is none).
    bool IsOpen() const;
    // Waits until the opening has ended, with or without a device (tests, benchmarks).
    void WaitUntilOpened();
    // Starts what can start now (called every frame).
    void Update();

    PlaybackId Start(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(PlaybackId playback, float volume) override;
    void SetLoop(PlaybackId playback, bool loop) override;
    void Pause(PlaybackId playback) override;
    void Resume(PlaybackId playback) override;
    void Stop(PlaybackId playback) override;
    bool IsActive(PlaybackId playback) const override;
    void SetHeard(bool value) override;

private:
    enum class DeviceState { Opening, Open, Failed };
    struct Playback {
        PlaybackId id;
        AudioClipPtr clip;
        float volume;
        bool loop;
        Detail::PlaybackTimer timer;
        int channel = -1; // the mixer channel once started
    };
    static double Now();
    void OpenDevice();
    // The device once open, else 0 (what DeviceLock takes).
    std::uint32_t OpenedDevice() const;
    void JoinOpener();
    void TakeOpeningResult();
    void StartPending(Playback& playback);
    bool HasEnded(const Playback& playback) const;
    bool OwnsChannel(const Playback& playback) const;
    void ApplyVolume(const Playback& playback);
    Playback* Find(PlaybackId id);
    void ForgetEnded();

    std::unique_ptr<Detail::SdlLibrary> sdl;
    Detail::ChannelMixer mixer; // under the device's lock once the device is open
    std::uint32_t device = 0;   // SDL's audio device; written by the opener before it publishes Open
    SDL_Thread* opener = nullptr;
    std::atomic<DeviceState> state{DeviceState::Opening};
    std::string failure;       // written by the opener before it publishes Failed
    bool audioStarted = false; // written by the opener before it publishes its result
    bool resultTaken = false;
    bool heard = false;
    std::vector<Playback> playbacks;
    std::vector<PlaybackId> channelOwners;
    std::set<std::string> undecodable; // clips whose failure was logged
};

} // namespace Engine
