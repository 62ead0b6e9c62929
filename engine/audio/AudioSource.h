#pragma once
// AudioSource: a voice that plays one clip at a time (Play, Pause, UnPause, Stop) and, on top
// of it, any number of one-shots, each mixed in at the volume it was started with without
// cutting what already plays. Plays through the current AudioOutput. Disabling the source or
// destroying it stops everything it plays.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class TypeRegistry;
void RegisterEngineTypes(TypeRegistry& registry);

class AudioSource : public Behaviour {
public:
    // Serialised with "clip" (by name, see AudioClips), "volume" and "loop".
    bool playOnAwake = true;

    // Changing the clip stops the one playing.
    void SetClip(AudioClipPtr value);
    const AudioClipPtr& GetClip() const { return clip; }
    // Clamped to [0, 1]; applies to the clip playing at once, not to one-shots already started.
    void SetVolume(float value);
    float GetVolume() const { return volume; }
    void SetLoop(bool value);
    bool GetLoop() const { return loop; }

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    // Pauses and resumes the clip and the one-shots.
    void Pause();
    void UnPause();
    // Stops the clip and the one-shots.
    void Stop();
    // Whether the clip is playing and not paused.
    bool IsPlaying() const;
    // Plays `oneShot` once at volume × `volumeScale` alongside whatever plays.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);

    void ForgetEndedOneShots();

    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;

    AudioOutput::PlaybackId playing = 0;
    std::vector<AudioOutput::PlaybackId> oneShots;
    bool paused = false;
};

} // namespace Engine
