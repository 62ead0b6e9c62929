#include "engine/text/internal/FontFace.h"

namespace Engine {

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& file, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        return nullptr;
    }
    if (face->units_per_EM == 0) { // bitmap-only faces cannot be shaped in font units
        FT_Done_Face(face);
        return nullptr;
    }

    // HarfBuzz maps the file itself rather than copying tables out of FreeType.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob == nullptr) {
        FT_Done_Face(face);
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index) & 0xFFFFu);
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    const unsigned instance = static_cast<unsigned>(index) >> 16;
    if (instance != 0) {
        hb_font_set_var_named_instance(font, instance - 1);
    }
    // Positions come out in font units; the layout scales them to any size.
    const int upem = static_cast<int>(face->units_per_EM);
    hb_font_set_scale(font, upem, upem);
    return std::unique_ptr<FontFace>(new FontFace(face, font));
}

FontFace::FontFace(FT_Face face, hb_font_t* font)
    : face(face), font(font), unitsPerEm(static_cast<float>(face->units_per_EM)) {}

FontFace::~FontFace() {
    hb_font_destroy(font);
    FT_Done_Face(face);
}

std::uint32_t FontFace::GlyphFor(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, character, &glyph) ? glyph : 0;
}

} // namespace Engine
