/*
 * Turns names into shared clips through a replaceable finder, remembering each clip only weakly.
 * Load returns the remembered clip while something still holds it; otherwise it asks the finder
 * for a file and makes a new clip.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

std::filesystem::path FindBuiltIn(std::string_view name) {
    // The order decides: where both files exist, the .ogg is used.
    for (const char* extension : {".ogg", ".wav"}) {
        if (std::optional<std::filesystem::path> path = Resources::Path(std::string(name) + extension)) {
            return *path;
        }
    }
    throw Exception("There is no audio clip " + std::string(name) + " (no " + std::string(name) + ".ogg or .wav in " +
                    Resources::Root().string() + ")");
}

AudioClips::Finder& CurrentFinder() {
    static AudioClips::Finder finder = FindBuiltIn;
    return finder;
}

std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>>& Held() {
    static std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> held;
    return held;
}

} // namespace

void AudioClips::SetFinder(Finder finder) {
    CurrentFinder() = finder ? std::move(finder) : Finder(FindBuiltIn);
    // Names may now mean other files. Clips already handed out live on, but the next Load of their
    // names makes new ones.
    Held().clear();
}

AudioClipPtr AudioClips::Load(std::string_view name) {
    auto& held = Held();
    if (const auto found = held.find(name); found != held.end()) {
        if (AudioClipPtr clip = found->second.lock()) {
            return clip;
        }
    }
    std::filesystem::path file = CurrentFinder()(name);
    AudioClipPtr clip = AudioClip::FromFile(std::string(name), std::move(file));
    // Assigns rather than inserts, because an expired entry may still sit under this name.
    held.insert_or_assign(std::string(name), clip);
    return clip;
}

} // namespace Engine
