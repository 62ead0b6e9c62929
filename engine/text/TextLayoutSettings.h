#pragma once
// TextLayoutSettings: everything a label tells the layout besides its text.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color32.h"

namespace Engine {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A copy of the text drawn under it: offset, grown and softened (see GlyphEffect).
struct TextUnderlay {
    Color32 colour{0, 0, 0, 128};
    float offsetX = 0;  // pixels, right
    float offsetY = 0;  // pixels, down
    float dilate = 0;   // pixels the glyph outlines grow by
    float softness = 0; // pixels of blur
};

struct TextLayoutSettings {
    // The fonts: `families` in order when given, else FontFamiliesForLanguage(languageTag).
    // The tag is also the language HarfBuzz shapes for (regional forms, locl features).
    std::string languageTag;
    std::vector<std::string> families;
    // The families' bold faces (their regular ones where they have none).
    bool bold = false;

    float fontSize = 36; // pixels per em
    Color32 colour{255, 255, 255, 255};
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;

    // The label's rectangle, pixels. A width of 0 or less sets no width (lines align within the
    // widest one) and a height of 0 or less no height (the text starts at the top).
    float width = 0;
    float height = 0;

    bool wordWrapping = true;
    // Shrinks the size from maxFontSize in whole pixels down to minFontSize until the text fits
    // the rectangle without breaking inside a word; fontSize is then ignored. A word too long
    // for the width even at minFontSize shrinks below it, as far as it must to stay whole.
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 72;
    float lineSpacing = 1; // multiple of the primary font's line height

    // Paragraphs run right to left; otherwise each paragraph's first strong character decides.
    bool rightToLeft = false;
    // The text is stored reversed by UTF-16 code units (see ReverseCodeUnits) and is turned
    // back before anything else, sprite tags included.
    bool storedReversed = false;

    std::optional<TextUnderlay> underlay;
};

} // namespace Engine
