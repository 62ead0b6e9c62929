#pragma once
// FontFace: one open face, as FreeType (for rasterising) and HarfBuzz (for shaping) see it.
// Internal to engine/text: only its .cpp files include this header.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class FontFace {
public:
    // Opens face `index` of `file` (the high 16 bits of a fontconfig index name a variable font's
    // instance); null when either library cannot read it. The result owns both handles.
    static std::unique_ptr<FontFace> Open(FT_Library library, const std::string& file, int index);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face Face() const { return face; }
    hb_font_t* Font() const { return font; }
    float UnitsPerEm() const { return unitsPerEm; }

    // The glyph the character map gives `character`, 0 when the face has none.
    std::uint32_t GlyphFor(char32_t character) const;

private:
    FontFace(FT_Face face, hb_font_t* font);

    FT_Face face;
    hb_font_t* font;
    float unitsPerEm;
};

} // namespace Engine
