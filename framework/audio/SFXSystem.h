#pragma once
// SFXSystem: plays sound effects round-robin over five voices, the objects "AudioSource0" to
// "AudioSource4" kept across scene changes. A sound's loudness is its config's volume × the
// master volume at the moment it starts, which starts at 0 and is set from the player's options.

#include <array>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/audio/SFXConfig.h"
#include "framework/core/Systems.h"

namespace Korvo::Audio {

class SFXSystem : public Korvo::Systems::System {
public:
    static constexpr int NumOfSources = 5;

    void SetupSceneObjects() override;
    void Cleanup() override;

    // Takes the config's next clip at once; plays it now, or after `delayTime` seconds of game
    // time with the config's volume as it is now. Errors of GetNextClip propagate; a null config
    // raises an argument error "sfx cannot be null".
    void PlayOneShot(SFXConfig* sfx, float delayTime);
    // Clamped to [0, 1]; sounds already playing keep their loudness.
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return masterVolume; }

    // The voice to use next.
    std::int32_t CurrentSourceIndex() const { return currentSourceIndex; }
    // Voice `index` (0 to 4), or null outside the scene objects' lifetime.
    Engine::AudioSource* Source(int index) const;

private:
    void PlayOnNextVoice(const Engine::AudioClipPtr& clip, float volume);
    static Engine::Routine PlayAfter(float delayTime, Engine::AudioClipPtr clip, float volume);

    std::int32_t currentSourceIndex = 0;
    std::array<Engine::Ref<Engine::AudioSource>, NumOfSources> sources;
    float masterVolume = 0.0f;
};

} // namespace Korvo::Audio
