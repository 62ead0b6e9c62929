#pragma once
// SpriteSheet: one texture cut into sprites, found by index (their order in the sheet) or by
// name. A sheet is a JSON data asset next to its PNG:
//
//   {
//     "texture": "Flags.png",                  optional: the PNG beside this file; by default
//                                              the file's own name with ".png"
//     "pixelsPerUnit": 2,                      optional: texture pixels per canvas unit of a
//                                              sliced border (1 by default)
//     "sprites": [                             in index order
//       { "name": "France",                    optional, unique in the sheet
//         "x": 0, "y": 0,                      pixels from the texture's top-left
//         "width": 64, "height": 48,
//         "pivot": [0.5, 0.5],                 optional, fractions from the bottom-left
//         "border": [4, 4, 4, 4] }             optional: left, bottom, right, top, pixels
//     ]
//   }

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class SpriteSheet {
public:
    // Reads the sheet at `jsonPath` and its texture. Bad content (a missing file, malformed JSON,
    // a missing or mistyped field, a rect outside the texture, a repeated name) raises
    // Engine::Exception naming the file and the fault.
    static std::shared_ptr<SpriteSheet> Load(const std::filesystem::path& jsonPath);
    // Loads several sheets, their textures decoded in parallel; the first fault raises as Load's.
    // A texture file still held by sprites of an earlier load is shared, not decoded again.
    // Main thread only.
    static std::vector<std::shared_ptr<SpriteSheet>> LoadAll(const std::vector<std::filesystem::path>& jsonPaths);

    SpriteSheet(std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<const Sprite>> sprites);

    const std::shared_ptr<Texture2D>& Texture() const { return texture; }
    int Count() const { return static_cast<int>(sprites.size()); }
    // The sprite at `index`; out of range is an argument error.
    const std::shared_ptr<const Sprite>& Get(int index) const;
    // The sprite called `name`, or null.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;

private:
    std::shared_ptr<Texture2D> texture;
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

} // namespace Engine
