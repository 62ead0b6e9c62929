#pragma once
// SpriteAssets: the sprite sheets text labels find by name for their sprite tags
// (<sprite="CountryFlagsSmall" index=3>), and the default sheet for tags that name none
// (<sprite name=X>). One registry for the process, main thread only; whoever loads a sheet
// registers it, and a label resolves its tags each time it builds its mesh.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteSheet.h"

namespace Engine {

class SpriteAssets {
public:
    // Makes `sheet` the one called `name`, replacing any sheet of that name.
    static void Register(std::string name, std::shared_ptr<const SpriteSheet> sheet);
    static void Unregister(std::string_view name);
    // Forgets every sheet and the default.
    static void Clear();
    // The sheet that tags without a sheet name use: the one registered as `name`.
    static void SetDefault(std::string name);

    // The sheet called `name` (the default sheet for an empty name), or null.
    static std::shared_ptr<const SpriteSheet> Find(std::string_view name);
    // The sheet called `name`; one not registered yet is loaded from the built-in resources
    // ("SpriteSheets/<name>.json") and registered. Null when there is no such sheet; a faulty
    // sheet raises its error.
    static std::shared_ptr<const SpriteSheet> Load(std::string_view name);
};

} // namespace Engine
