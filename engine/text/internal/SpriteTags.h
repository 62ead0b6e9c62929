#pragma once
// The rich-text sprite tags of labels: <sprite="Sheet" index=3 tint=0> and <sprite name=X>
// (values quoted or not; attributes index, name and tint in any order). A tag without an index
// or a name, with another attribute, or not closed, is ordinary text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SpriteTag {
    std::uint32_t position = 0; // where the tag stood: the index of its U+FFFC in the text
    std::string sheet;          // empty: the renderer's default sheet
    int index = -1;             // -1 when the sprite is named
    std::string name;
    bool tinted = false;
};

struct SpriteMarkup {
    std::u32string text;            // the text with each tag replaced by U+FFFC
    std::vector<SpriteTag> sprites; // in text order
};

SpriteMarkup ParseSpriteTags(std::u32string_view text);

} // namespace Engine
