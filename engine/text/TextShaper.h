#pragma once
// TextShaper: one paragraph of text shaped into positioned glyphs. The text is split into runs
// of one bidi level, script and face (each character takes the first face of the list that has
// it; spaces, digits and marks stay with the face before them when it has them), levels come
// from FriBidi and each run is shaped by HarfBuzz with its direction, script and language.
// Positions are in em, so one shaping serves every font size.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFaceId.h"

namespace Engine {

class FontLibrary;

struct ShapedGlyph {
    FontFaceId face;           // invalid for an inline object (U+FFFC)
    std::uint32_t glyph = 0;   // glyph index in the face; 0 is the face's .notdef
    std::uint32_t cluster = 0; // index of the first code point the glyph draws
    float advance = 0;         // pen advance, em
    float xOffset = 0;         // offset from the pen position, em, x right
    float yOffset = 0;         // offset from the baseline, em, y up
};

struct ShapedRun {
    std::uint32_t start = 0;         // first code point, logical order
    std::uint32_t length = 0;        // code points
    FontFaceId face;                 // invalid for an inline object
    std::uint8_t level = 0;          // bidi embedding level; odd levels run right to left
    std::vector<ShapedGlyph> glyphs; // in visual order, left to right
};

struct ShapedParagraph {
    std::u32string text;
    std::vector<std::uint8_t> levels; // bidi level per code point
    std::vector<ShapedRun> runs;      // in logical order
    bool rightToLeft = false;         // the resolved paragraph direction

    // The glyphs of all runs as one line, left to right.
    std::vector<ShapedGlyph> VisualGlyphs() const;
};

class TextShaper {
public:
    // Shapes one paragraph (no line breaks). `faces` is the fallback list, primary first, and
    // must not be empty (ArgumentError); a character no face has becomes the primary face's
    // .notdef, and a face whose file cannot be read draws nothing. The paragraph runs right to
    // left when `rightToLeft` is set, otherwise its first strong character decides. Each U+FFFC
    // is an inline object of `objectAdvance` em.
    static ShapedParagraph Shape(FontLibrary& fonts, std::u32string_view text,
                                 std::span<const FontFaceId> faces, std::string_view languageTag,
                                 bool rightToLeft, float objectAdvance = 1.0f);
};

} // namespace Engine
