#pragma once
// SpriteSheets: sprites of the built-in sprite sheets by file and sprite name, each sheet read once
// while it is held (as MeshFiles does for meshes): a sprite found here keeps its sheet loaded.
// Locate names the sheet and sprite of any sprite of a sheet loaded here and still held, which is
// how scene files refer to sprites: {"sheet": "SpriteSheets/Interface.json", "sprite": "ButtonFace"}
// (and to whole sheets: {"sheet": "SpriteSheets/CountryFlagsSmall.json"}).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace Engine {

class SpriteSheets {
public:
    // The sheet of the built-in resource `file` ("SpriteSheets/Interface.json"), read on first
    // use. A path that leaves the resources, a missing file or bad content raises Exception.
    static std::shared_ptr<SpriteSheet> Load(std::string_view file);
    // As Load for several files, the textures of those not yet loaded decoded in parallel.
    static std::vector<std::shared_ptr<SpriteSheet>> LoadAll(const std::vector<std::string>& files);
    // The sprite `name` of the sheet `file`, keeping the sheet loaded; an unknown name raises Exception.
    static std::shared_ptr<const Sprite> Find(std::string_view file, std::string_view name);

    struct Location {
        std::string file;
        std::string name;
    };
    // Where `sprite` comes from, if it is a named sprite of a sheet loaded here and still held.
    static std::optional<Location> Locate(const Sprite& sprite);
    // The file of `sheet`, if it was loaded here.
    static std::optional<std::string> Locate(const SpriteSheet& sheet);
};

} // namespace Engine
