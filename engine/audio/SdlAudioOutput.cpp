#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
constexpr int ChunkFrames = 1024;
} // namespace

SdlAudioOutput::SdlAudioOutput()
    : sdl(std::make_unique<Detail::SdlLibrary>(0, "Can't start SDL for sound")),
      channelOwners(MixerChannels, 0) {
    opener = Detail::StartSdlThread("zemlo-audio-open", [this] { OpenDevice(); });
    if (!opener) {
        OpenDevice();
    }
    if (Runtime::TryCurrent()) {
        PlayerLoop::Add(PlayerLoopPhase::PreUpdate, this, [this] { Update(); });
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    PlayerLoop::Remove(this);
    JoinOpener();
    if (state.load(std::memory_order_acquire) == DeviceState::Open) {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks) {
            Mix_FreeChunk(chunk.chunk);
        }
        Mix_CloseAudio();
    }
    if (audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

double SdlAudioOutput::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlAudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = Detail::SdlError();
        state.store(DeviceState::Failed, std::memory_order_release);
        return;
    }
    audioStarted = true;
    if (Mix_OpenAudioDevice(AudioClip::Frequency, AUDIO_S16SYS, AudioClip::Channels, ChunkFrames, nullptr, 0) != 0) {
        failure = Mix_GetError();
        state.store(DeviceState::Failed, std::memory_order_release);
        return;
    }
    Mix_AllocateChannels(MixerChannels);
    state.store(DeviceState::Open, std::memory_order_release);
}

bool SdlAudioOutput::IsOpen() const { return state.load(std::memory_order_acquire) == DeviceState::Open; }

void SdlAudioOutput::JoinOpener() {
    if (opener) {
        SDL_WaitThread(opener, nullptr);
        opener = nullptr;
    }
}

void SdlAudioOutput::WaitUntilOpened() {
    JoinOpener();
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
    resultTaken = true;
    JoinOpener();
    if (now == DeviceState::Failed) {
        Log::Warning("No sound: the audio device can't be opened (" + failure + "). The game runs silent.");
    }
}

void SdlAudioOutput::Update() {
    TakeOpeningResult();
    ForgetEnded();
    if (!IsOpen()) {
        return;
    }
    for (Playback& playback : playbacks) {
        if (playback.channel < 0) {
            StartPending(playback);
        } else if (playback.loop && OwnsChannel(playback) && !Mix_Playing(playback.channel)) {
            // Looping was switched on while the clip played out once: go round again.
            Mix_PlayChannel(playback.channel, ChunkFor(playback.clip), -1);
            ApplyVolume(playback);
        }
    }
}

void SdlAudioOutput::StartPending(Playback& playback) {
    if (!playback.clip->IsReady() || undecodable.contains(playback.clip->Name())) {
        return;
    }
    Mix_Chunk* chunk = nullptr;
    try {
        chunk = ChunkFor(playback.clip);
    } catch (const Exception& e) {
        undecodable.insert(playback.clip->Name());
        Log::Error(std::string("Can't play ") + playback.clip->Name() + ": " + e.what());
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, playback.loop ? -1 : 0);
    if (channel < 0 || channel >= MixerChannels) {
        return; // every channel busy: the sound is dropped and ends by its timer
    }
    playback.channel = channel;
    channelOwners[static_cast<std::size_t>(channel)] = playback.id;
    const bool paused = playback.timer.IsPaused();
    playback.timer = Detail::PlaybackTimer(Now());
    ApplyVolume(playback);
    if (paused) {
        playback.timer.Pause(Now());
        Mix_Pause(channel);
    }
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClipPtr& clip) {
    if (const auto found = chunks.find(clip.get()); found != chunks.end()) {
        return found->second.chunk;
    }
    const AudioClip::Samples& samples = clip->Decoded();
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.interleaved.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.interleaved.size() * sizeof(std::int16_t)));
    if (!chunk) {
        throw Exception(std::string("SDL_mixer refused its samples (") + Mix_GetError() + ")");
    }
    chunks.emplace(clip.get(), Chunk{clip, chunk});
    return chunk;
}

void SdlAudioOutput::ApplyVolume(const Playback& playback) const {
    if (playback.channel >= 0 && OwnsChannel(playback)) {
        const float gain = heard ? std::clamp(playback.volume, 0.0f, 1.0f) : 0.0f;
        Mix_Volume(playback.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }
}

bool SdlAudioOutput::OwnsChannel(const Playback& playback) const {
    return playback.channel >= 0 && channelOwners[static_cast<std::size_t>(playback.channel)] == playback.id;
}

bool SdlAudioOutput::HasEnded(const Playback& playback) const {
    if (playback.channel >= 0) {
        return !OwnsChannel(playback) || (!playback.loop && !Mix_Playing(playback.channel));
    }
    if (playback.loop || !playback.clip->IsReady()) {
        return false;
    }
    if (undecodable.contains(playback.clip->Name())) {
        return true;
    }
    try {
        return playback.timer.Played(Now()) >= playback.clip->Length();
    } catch (const Exception&) {
        return true;
    }
}

void SdlAudioOutput::ForgetEnded() {
    std::erase_if(playbacks, [this](const Playback& playback) { return HasEnded(playback); });
    // Chunks of clips that only this output still holds, and that no channel plays, go.
    for (auto it = chunks.begin(); it != chunks.end();) {
        const bool playing = std::ranges::any_of(playbacks, [&](const Playback& p) { return p.clip.get() == it->first; });
        if (!playing && it->second.clip.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks.erase(it);
        } else {
            ++it;
        }
    }
}

SdlAudioOutput::Playback* SdlAudioOutput::Find(PlaybackId id) {
    Update();
    const auto found = std::ranges::find(playbacks, id, &Playback::id);
    return found == playbacks.end() ? nullptr : &*found;
}

AudioOutput::PlaybackId SdlAudioOutput::Start(const AudioClipPtr& clip, float volume, bool loop) {
    const PlaybackId id = NewPlaybackId();
    playbacks.push_back(Playback{id, clip, volume, loop, Detail::PlaybackTimer(Now())});
    Update();
    return id;
}

void SdlAudioOutput::SetVolume(PlaybackId playback, float volume) {
    if (Playback* found = Find(playback)) {
        found->volume = volume;
        ApplyVolume(*found);
    }
}

void SdlAudioOutput::SetLoop(PlaybackId playback, bool loop) {
    Playback* found = Find(playback);
    if (!found || found->loop == loop) {
        return;
    }
    found->loop = loop;
    if (!loop && OwnsChannel(*found)) {
        // Let the current pass play out.
        const double length = found->clip->Length();
        const double left = length - std::fmod(found->timer.Played(Now()), length);
        Mix_ExpireChannel(found->channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
    }
}

void SdlAudioOutput::Pause(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        found->timer.Pause(Now());
        if (OwnsChannel(*found)) {
            Mix_Pause(found->channel);
        }
    }
}

void SdlAudioOutput::Resume(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        found->timer.Resume(Now());
        if (OwnsChannel(*found)) {
            Mix_Resume(found->channel);
        }
    }
}

void SdlAudioOutput::Stop(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        if (OwnsChannel(*found)) {
            Mix_HaltChannel(found->channel);
            channelOwners[static_cast<std::size_t>(found->channel)] = 0;
        }
        std::erase_if(playbacks, [playback](const Playback& p) { return p.id == playback; });
    }
}

bool SdlAudioOutput::IsActive(PlaybackId playback) const {
    const auto found = std::ranges::find(playbacks, playback, &Playback::id);
    return found != playbacks.end() && !HasEnded(*found);
}

void SdlAudioOutput::SetHeard(bool value) {
    heard = value;
    for (const Playback& playback : playbacks) {
        ApplyVolume(playback);
    }
}

} // namespace Engine
