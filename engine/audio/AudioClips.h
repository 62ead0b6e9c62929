#pragma once
// AudioClips: the game's clips by name ("Audio/Music/FrontEnd"), each decoded once and shared
// while anything holds it. A name is turned into a file by the clip finder: by default the
// built-in resources, name + ".ogg" or name + ".wav" under Resources::Root(). Asset bundles set
// a finder of their own. Main thread only; decoding runs on worker threads (see AudioClip).

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioClips {
public:
    // The file of the clip `name`; raises Engine::Exception naming the clip when there is none.
    using Finder = std::function<std::filesystem::path(std::string_view name)>;

    // Replaces the finder; an empty one restores the built-in resources.
    static void SetFinder(Finder finder);

    // The clip `name`: the one already held by someone, or a new one whose decoding starts now.
    // A name the finder can't place raises its error; a file that can't be decoded raises its
    // error when the clip's samples are first needed.
    static AudioClipPtr Load(std::string_view name);
};

} // namespace Engine
