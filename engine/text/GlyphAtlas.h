#pragma once
// GlyphAtlas: glyphs rasterised by FreeType into pages of 8-bit coverage (alpha) and cached by
// face, glyph, size and effect. Glyphs are packed in shelves with a pixel of space around each;
// when no page has room a new page is opened, so places handed out stay valid for the atlas's
// lifetime. A renderer uploads a page as an alpha texture whenever its version has changed since
// the last upload. Main thread only; the font library must outlive the atlas.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/FontFaceId.h"

namespace Engine {

class FontLibrary;

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height coverage values, rows from the top
    std::uint64_t version = 0;        // grows with every change to the pixels
};

// Texture coordinates on a page, 0 to 1, v growing downwards from the first row.
struct AtlasUv {
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
};

// A variant of a glyph for underlays: its outline grown by `dilate` pixels (FreeType's stroker),
// then blurred over `softness` pixels (whole pixels). Both 0 is the plain glyph; each is clamped
// to 0..64.
struct GlyphEffect {
    float dilate = 0;
    float softness = 0;
};

struct AtlasGlyph {
    int page = -1; // -1: the glyph has no pixels (a space) and needs no quad
    int x = 0;     // place on the page, pixels
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0; // the bitmap's left edge, pixels right of the pen position
    int top = 0;  // the bitmap's top edge, pixels above the baseline
    AtlasUv uv;
};

class GlyphAtlas {
public:
    static constexpr int DefaultPageSize = 1024;
    // Glyphs are rasterised at 1 to MaxPixelSize pixels; sizes outside are clamped.
    static constexpr float MaxPixelSize = 1024;

    // Pages of pageWidth x pageHeight, a glyph larger than that on a page of its own size;
    // ArgumentError for pages too small to hold the padding around a glyph.
    explicit GlyphAtlas(FontLibrary& fonts, int pageWidth = DefaultPageSize,
                        int pageHeight = DefaultPageSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph's place, rasterised on first use at `pixelSize` (to 1/64 pixel). A glyph that
    // cannot be loaded is cached as having no pixels.
    AtlasGlyph Glyph(FontFaceId face, std::uint32_t glyph, float pixelSize,
                     GlyphEffect effect = {});

    std::size_t GlyphCount() const;
    int PageCount() const;
    // ArgumentError for an index outside 0..PageCount() - 1.
    const AtlasPage& Page(int index) const;

    // Bytes held: page pixels and the cache's entries.
    std::size_t MemoryUsed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
