#pragma once
// MusicConfig: a music track as designers set it up (a data asset).

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"

namespace Korvo::Audio {

class MusicConfig : public Engine::DataAsset {
public:
    Engine::AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
};

} // namespace Korvo::Audio
