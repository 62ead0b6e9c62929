/*
 * Plays clips through an SDL audio device that is opened on a thread of its own, mixing them in a
 * fixed set of channels. Start queues a playback; Update, run each frame and before each lookup,
 * takes the result of the opening, forgets ended playbacks and gives waiting ones a channel once
 * the device is open and their clip decoded. SDL's audio thread reads the same mixer, so the main
 * thread holds the device's lock while using it. Channels are reused, and `channelOwners` tells
 * whose sound each one carries; a playback without a channel is timed by its own timer.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/SdlThread.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/render/internal/SdlLibrary.h"

namespace Engine {

namespace {
// Enough for five sound-effect voices with overlapping one-shots, music and a few more.
constexpr int MixerChannels = 48;
// At 48000 frames a second, one chunk lasts about 21 milliseconds.
constexpr int ChunkFrames = 1024;

// Holds the device's lock, which SDL's audio thread holds while it mixes; no lock for no
// device (0).
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device(device) {
        if (device != 0) {
            SDL_LockAudioDevice(device);
        }
    }
    ~DeviceLock() {
        if (device != 0) {
            SDL_UnlockAudioDevice(device);
        }
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

// SDL's audio thread asks for the next `bytes` of sound.
void Fill(void* mixer, Uint8* stream, int bytes) {
    // The mixer counts single samples, not bytes: a chunk of 1024 stereo frames is 4096 bytes, or
    // 2048 samples.
    static_cast<Detail::ChannelMixer*>(mixer)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}
} // namespace

SdlAudioOutput::SdlAudioOutput()
    : sdl(std::make_unique<Detail::SdlLibrary>(0, "Can't start SDL for sound")), mixer(MixerChannels),
      channelOwners(MixerChannels, 0) {
    // The constructor doesn't wait for the device; playbacks started meanwhile stay queued. If no
    // thread can be made, the device is opened right here.
    opener = Detail::StartSdlThread("zemlo-audio-open", [this] { OpenDevice(); });
    if (!opener) {
        OpenDevice();
    }
    // Without a runtime, Update runs only from Start, the lookups and WaitUntilOpened.
    if (Runtime::TryCurrent()) {
        PlayerLoop::Add(PlayerLoopPhase::PreUpdate, this, [this] { Update(); });
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    PlayerLoop::Remove(this);
    // The opener writes `device` and `audioStarted`, so it must have finished before they are read
    // below.
    JoinOpener();
    if (state.load(std::memory_order_acquire) == DeviceState::Open) {
        SDL_CloseAudioDevice(device); // waits for the audio thread: no mixing after this
    }
    // True even when the subsystem started but the device didn't open, so the subsystem is still
    // shut down then.
    if (audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

double SdlAudioOutput::Now() {
    // A steady clock: changes to the system's time don't shorten or stretch a playback.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs on the opener thread, or in the constructor when there is none. Storing `state` with
// release order comes last on every path, so whoever reads the outcome with acquire order also
// sees `device` and `failure`.
void SdlAudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = Detail::SdlError();
        state.store(DeviceState::Failed, std::memory_order_release);
        return;
    }
    audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioClip::Channels;
    wanted.samples = ChunkFrames;
    wanted.callback = Fill;
    wanted.userdata = &mixer;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0); // SDL converts to what the device takes
    if (device == 0) {
        failure = Detail::SdlError();
        state.store(DeviceState::Failed, std::memory_order_release);
        return;
    }
    // SDL opens devices paused; from here on its audio thread may call Fill.
    SDL_PauseAudioDevice(device, 0);
    state.store(DeviceState::Open, std::memory_order_release);
}

bool SdlAudioOutput::IsOpen() const { return state.load(std::memory_order_acquire) == DeviceState::Open; }

// Gives 0 until the device is open, which makes DeviceLock do nothing. That is enough: no playback
// has a channel before then, so the main thread doesn't touch the mixer.
std::uint32_t SdlAudioOutput::OpenedDevice() const { return IsOpen() ? device : 0; }

void SdlAudioOutput::JoinOpener() {
    if (opener) {
        SDL_WaitThread(opener, nullptr);
        // SDL_WaitThread frees the thread, so the handle must not be waited on again.
        opener = nullptr;
    }
}

void SdlAudioOutput::WaitUntilOpened() {
    JoinOpener();
    // Gives queued playbacks their channels now instead of at the next frame.
    Update();
}

void SdlAudioOutput::TakeOpeningResult() {
    if (resultTaken) {
        return;
    }
    const DeviceState now = state.load(std::memory_order_acquire);
    if (now == DeviceState::Opening) {
        return;
    }
    // Set once the outcome is known, so that the warning is logged a single time.
    resultTaken = true;
    // Hardly waits: storing the state was the opener's last step.
    JoinOpener();
    if (now == DeviceState::Failed) {
        Log::Warning("No sound: the audio device can't be opened (" + failure + "). The game runs silent.");
    }
}

void SdlAudioOutput::Update() {
    TakeOpeningResult();
    // Comes before the starting of queued sounds, so one whose time ran out while it waited is
    // dropped, not played late: a 0.5-second clip queued 2 seconds before the device opens isn't
    // heard.
    ForgetEnded();
    if (!IsOpen()) {
        return;
    }
    const DeviceLock lock(OpenedDevice());
    for (Playback& playback : playbacks) {
        if (playback.channel < 0) {
            StartPending(playback);
        } else if (playback.loop && OwnsChannel(playback) && !mixer.IsPlaying(playback.channel)) {
            // Looping was switched on while the clip played out once: go round again.
            mixer.PlayOn(playback.channel, playback.clip->Decoded().interleaved, true);
            ApplyVolume(playback);
        }
    }
}

// Needs the device's lock, which Update holds: the audio thread can't mix the new channel before
// its volume and pause are set.
void SdlAudioOutput::StartPending(Playback& playback) {
    // With the clip ready, Decoded below returns at once, so the audio thread isn't kept waiting
    // for a decoder.
    if (!playback.clip->IsReady() || undecodable.contains(playback.clip->Name())) {
        return;
    }
    const AudioClip::Samples* samples = nullptr;
    try {
        samples = &playback.clip->Decoded();
    } catch (const Exception& e) {
        // Remembered by name, so later attempts at this clip are passed over without another log
        // entry.
        undecodable.insert(playback.clip->Name());
        Log::Error(std::string("Can't play ") + playback.clip->Name() + ": " + e.what());
        return;
    }
    const int channel = mixer.Play(samples->interleaved, playback.loop);
    // The playback keeps its negative channel, so each Update tries again for as long as it is in
    // the list.
    if (channel < 0) {
        return; // every channel busy: the sound is dropped and ends by its timer
    }
    playback.channel = channel;
    // Replaces any earlier owner, whose playback then counts as ended.
    channelOwners[static_cast<std::size_t>(channel)] = playback.id;
    // Read before the timer is replaced, or a pause made while the sound was waiting would be
    // lost.
    const bool paused = playback.timer.IsPaused();
    playback.timer = Detail::PlaybackTimer(Now());
    ApplyVolume(playback);
    if (paused) {
        playback.timer.Pause(Now());
        mixer.SetPaused(channel, true);
    }
}

// Unheard sounds are mixed at volume 0 rather than stopped, so they keep their place and return
// when a listener is enabled. The caller holds the device's lock.
void SdlAudioOutput::ApplyVolume(const Playback& playback) {
    if (playback.channel >= 0 && OwnsChannel(playback)) {
        const float gain = heard ? std::clamp(playback.volume, 0.0f, 1.0f) : 0.0f;
        mixer.SetVolume(playback.channel, static_cast<int>(std::lround(gain * Detail::ChannelMixer::MaxVolume)));
    }
}

bool SdlAudioOutput::OwnsChannel(const Playback& playback) const {
    return playback.channel >= 0 && channelOwners[static_cast<std::size_t>(playback.channel)] == playback.id;
}

// With a channel, the mixer decides: the playback is over when another sound has taken the channel
// or a pass that doesn't loop has finished. Without one, the timer stands in, so sounds end on
// time even with no device.
bool SdlAudioOutput::HasEnded(const Playback& playback) const {
    if (playback.channel >= 0) {
        return !OwnsChannel(playback) || (!playback.loop && !mixer.IsPlaying(playback.channel));
    }
    // The length isn't known until the clip is decoded, and asking for it would wait.
    if (playback.loop || !playback.clip->IsReady()) {
        return false;
    }
    if (undecodable.contains(playback.clip->Name())) {
        return true;
    }
    // Length raises for a clip that failed to decode. Without an open device StartPending never
    // runs to record the name, so the failure shows up here.
    try {
        return playback.timer.Played(Now()) >= playback.clip->Length();
    } catch (const Exception&) {
        return true;
    }
}

void SdlAudioOutput::ForgetEnded() {
    // A playback's clip (the samples its channel reads) goes with it only once the channel no
    // longer plays it.
    const DeviceLock lock(OpenedDevice());
    std::erase_if(playbacks, [this](const Playback& playback) { return HasEnded(playback); });
}

// Updates first, so an ended playback isn't found. The pointer is good only until the next Update
// or Start, which may change the list.
SdlAudioOutput::Playback* SdlAudioOutput::Find(PlaybackId id) {
    Update();
    const auto found = std::ranges::find(playbacks, id, &Playback::id);
    return found == playbacks.end() ? nullptr : &*found;
}

AudioOutput::PlaybackId SdlAudioOutput::Start(const AudioClipPtr& clip, float volume, bool loop) {
    const PlaybackId id = NewPlaybackId();
    playbacks.push_back(Playback{id, clip, volume, loop, Detail::PlaybackTimer(Now())});
    // A clip that is already decoded starts now if the device is open, without waiting for the
    // next frame.
    Update();
    return id;
}

void SdlAudioOutput::SetVolume(PlaybackId playback, float volume) {
    if (Playback* found = Find(playback)) {
        found->volume = volume;
        const DeviceLock lock(OpenedDevice());
        ApplyVolume(*found);
    }
}

void SdlAudioOutput::SetLoop(PlaybackId playback, bool loop) {
    Playback* found = Find(playback);
    if (!found || found->loop == loop) {
        return;
    }
    found->loop = loop;
    // Switching looping on sets only the flag; Update starts the clip again when the current pass
    // is over. A playback still waiting for a channel hands the flag to the mixer when it starts.
    if (!loop && OwnsChannel(*found)) {
        const DeviceLock lock(OpenedDevice());
        mixer.SetLoop(found->channel, false); // the current pass plays out
    }
}

void SdlAudioOutput::Pause(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        // For a playback without a channel this is the whole pause; StartPending carries it over
        // to the channel.
        found->timer.Pause(Now());
        if (OwnsChannel(*found)) {
            const DeviceLock lock(OpenedDevice());
            mixer.SetPaused(found->channel, true);
        }
    }
}

void SdlAudioOutput::Resume(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        found->timer.Resume(Now());
        if (OwnsChannel(*found)) {
            const DeviceLock lock(OpenedDevice());
            mixer.SetPaused(found->channel, false);
        }
    }
}

void SdlAudioOutput::Stop(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        if (OwnsChannel(*found)) {
            const DeviceLock lock(OpenedDevice());
            // The channel must stop before the playback is erased below: that may release the last
            // hold on the clip whose samples the audio thread is reading.
            mixer.Stop(found->channel);
            // No playback has the id 0, so the channel now belongs to none.
            channelOwners[static_cast<std::size_t>(found->channel)] = 0;
        }
        std::erase_if(playbacks, [playback](const Playback& p) { return p.id == playback; });
    }
}

bool SdlAudioOutput::IsActive(PlaybackId playback) const {
    const auto found = std::ranges::find(playbacks, playback, &Playback::id);
    const DeviceLock lock(OpenedDevice());
    // Being const, this doesn't update the list, so a playback may be found that has ended but
    // isn't forgotten yet.
    return found != playbacks.end() && !HasEnded(*found);
}

void SdlAudioOutput::SetHeard(bool value) {
    heard = value;
    const DeviceLock lock(OpenedDevice());
    // Playbacks without a channel are passed over here; they take up `heard` when they start.
    for (const Playback& playback : playbacks) {
        ApplyVolume(playback);
    }
}

} // namespace Engine
