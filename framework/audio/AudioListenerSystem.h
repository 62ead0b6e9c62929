#pragma once
// AudioListenerSystem: owns the game's one audio listener, on the object "AudioListener" kept
// across scene changes.

#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "framework/core/Systems.h"

namespace Korvo::Audio {

class AudioListenerSystem : public Korvo::Systems::System {
public:
    int Priority() const override { return std::numeric_limits<int>::max() - 200; }
    void SetupSceneObjects() override;
    void Cleanup() override;

    // The listener, or null before the scene objects exist and after clean-up.
    static Engine::AudioListener* Listener();
    static void SetListener(Engine::AudioListener* listener);
};

} // namespace Korvo::Audio
