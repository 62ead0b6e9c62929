#pragma once
// TextLayout: UTF-8 label text laid out into quads on the CPU: sprite tags parsed out,
// paragraphs shaped (TextShaper), lines broken and aligned, glyphs rasterised into the atlas.
// Malformed text never fails: bad bytes draw as U+FFFD, unknown tags as text. Main thread only;
// the library and the atlas must outlive the layout.

#include <string_view>

#include "engine/text/TextLayoutResult.h"
#include "engine/text/TextLayoutSettings.h"

namespace Engine {

class FontLibrary;
class GlyphAtlas;

class TextLayout {
public:
    TextLayout(FontLibrary& fonts, GlyphAtlas& atlas) : fonts(fonts), atlas(atlas) {}

    // Lays `text` out; with none of the fonts installed the result has no quads and names the
    // missing families.
    TextLayoutResult Layout(std::string_view text, const TextLayoutSettings& settings);

private:
    FontLibrary& fonts;
    GlyphAtlas& atlas;
};

} // namespace Engine
