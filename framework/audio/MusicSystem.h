#pragma once
// MusicSystem: plays one music track at a time on its own voice, the object "MusicSystem" kept
// across scene changes. The track's loudness is its config's volume × the master volume, which
// starts at 0 and is set from the player's options.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/audio/MusicConfig.h"
#include "framework/core/Systems.h"

namespace Korvo::Audio {

class MusicSystem : public Korvo::Systems::System {
public:
    void SetupSceneObjects() override;
    void Cleanup() override;

    // Starts `music` from its beginning, unless its clip (by name) is already on the voice: then
    // only its loop flag and volume are applied, and a paused track stays paused. Raises an
    // argument error "music cannot be null" or "music.clip cannot be null".
    void Play(MusicConfig* music);
    // Raise "Cannot pause music - not playing!" / "Cannot resume music - not playing!" when no
    // track has been started since the last Stop.
    void Pause();
    void Resume();
    // Stops the track and takes its clip off the voice.
    void Stop();
    // Clamped to [0, 1]; a track playing at that moment takes the new loudness at once, a paused
    // or stopped one at its next Play.
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return masterVolume; }

    // The track last started and not stopped, or null.
    MusicConfig* CurrentMusic() const { return currentMusic.Get(); }
    // The voice, or null before the scene objects exist and after clean-up.
    Engine::AudioSource* Source() const { return source.Get(); }

private:
    Engine::Ref<Engine::AudioSource> source;
    float masterVolume = 0.0f;
    Engine::Ref<MusicConfig> currentMusic;
};

} // namespace Korvo::Audio
