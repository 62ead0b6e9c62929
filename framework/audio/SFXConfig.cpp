#include "framework/audio/SFXConfig.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "framework/util/ArrayExtensions.h"

namespace Korvo::Audio {

void SFXConfig::ShuffleIndexes() {
    clipIndexesShuffled.assign(clips.size(), 0);
    ArrayExtensions::AscendingFill(clipIndexesShuffled, 0);
    ArrayExtensions::Shuffle(clipIndexesShuffled);
}

Engine::AudioClipPtr SFXConfig::GetNextClip() {
    if (clips.empty()) {
        throw Engine::Exception("No clips defined!");
    }
    const auto count = static_cast<std::int32_t>(clips.size());
    if (clipIndexesShuffled.size() != clips.size() || currentClipIndex < 0 ||
        currentClipIndex >= static_cast<std::int32_t>(clipIndexesShuffled.size())) {
        ShuffleIndexes();
    }
    // A position left outside the clips (by data, or by clips removed) starts the order again.
    if (currentClipIndex < 0 || currentClipIndex >= count) {
        currentClipIndex = 0;
    }
    std::int32_t chosen = 0;
    switch (playMode) {
    case PlayMode::PlayInOrder:
        chosen = currentClipIndex;
        break;
    case PlayMode::PlayRandomly:
        chosen = clipIndexesShuffled[static_cast<std::size_t>(currentClipIndex)];
        break;
    default:
        throw Engine::Exception("Unknown playMode: " + std::to_string(static_cast<std::int32_t>(playMode)));
    }
    currentClipIndex = (currentClipIndex + 1) % count;
    return clips[static_cast<std::size_t>(chosen)];
}

} // namespace Korvo::Audio
