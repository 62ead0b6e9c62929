#pragma once
// TextLayoutResult: a laid-out label as quads in the label's local pixel space (origin at the
// rectangle's top-left corner, x right, y down). A renderer draws, in this order: the underlay
// quads, the glyph quads (both sampling the coverage of GlyphAtlas::Page(page) at uv, tinted by
// colour) and the sprite quads (resolving sheet and index or name itself).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

struct TextRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct GlyphQuad {
    TextRect rect; // whole pixels: glyph origins are snapped to the pixel grid
    int page = 0;
    AtlasUv uv;
    Color32 colour;
    // The first code point the glyph draws, counted in the text as laid out: after undoing a
    // stored reversal, with each sprite tag counted as one code point.
    std::uint32_t character = 0;
};

struct SpriteQuad {
    TextRect rect;     // a square as tall as the primary font's ascender to descender
    std::string sheet; // empty: the default sheet
    int index = -1;    // -1 when only named
    std::string name;
    bool tinted = false;
    Color32 colour; // the text colour when tinted, else white at the text's alpha
};

struct TextLine {
    std::uint32_t firstCharacter = 0; // counted as in GlyphQuad::character
    std::uint32_t characterCount = 0; // including trailing spaces
    float width = 0;                  // pixels, trailing spaces excluded
    float baseline = 0;               // pixels from the top
};

struct TextLayoutResult {
    std::vector<GlyphQuad> glyphs;
    std::vector<GlyphQuad> underlay; // empty without an underlay
    std::vector<SpriteQuad> sprites;
    std::vector<TextLine> lines;
    float width = 0;    // used size: the widest line
    float height = 0;   // used size: top of the first line to the bottom of the last
    float fontSize = 0; // the size laid out at (the best fit's choice)
    bool fits = true;   // within the rectangle, no word broken; false without fonts
    std::vector<std::string> missingFamilies; // requested families that are not installed
};

} // namespace Engine
