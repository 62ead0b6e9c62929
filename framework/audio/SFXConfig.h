#pragma once
// SFXConfig: one sound and its variants (a data asset). The play order is run-time state kept in
// the asset itself, so every user of one asset advances the same sequence; the shuffled order is
// drawn once and repeated, and drawn again only when the number of clips changes.

#include <cstdint>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"

namespace Korvo::Audio {

class SFXConfig : public Engine::DataAsset {
public:
    enum class PlayMode : std::int32_t { PlayInOrder = 0, PlayRandomly = 1 };

    std::vector<Engine::AudioClipPtr> clips;
    PlayMode playMode = PlayMode::PlayInOrder;
    float volume = 1.0f;
    // The position of the next clip in the play order.
    std::int32_t currentClipIndex = 0;
    // A permutation of the clip indices, built on first use (empty until then).
    std::vector<std::int32_t> clipIndexesShuffled;

    // The clip to play next, advancing the order. No clips raise "No clips defined!"; a play
    // mode outside the enumeration raises "Unknown playMode: {0}".
    Engine::AudioClipPtr GetNextClip();
    // Draws a new shuffled order 0 .. count - 1.
    void ShuffleIndexes();
};

} // namespace Korvo::Audio
