#pragma once
// A CPU stand-in for a renderer in the text tests: draws a layout's quads into an RGBA image the
// way a renderer would (underlay, glyphs, then sprites as outlined boxes) and writes it as PNG.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayoutResult.h"

namespace TextTests {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top

    Engine::Color32 At(int x, int y) const;
};

// The layout drawn at (x, y) into `image`: each quad samples its page at its uv (nearest texel)
// and blends its colour by the coverage.
void Draw(Image& image, const Engine::TextLayoutResult& layout, const Engine::GlyphAtlas& atlas,
          float x, float y);

Image Blank(int width, int height, Engine::Color32 background);

// Writes an 8-bit RGBA PNG (stored, uncompressed deflate blocks); false when the file cannot be
// written.
bool WritePng(const std::filesystem::path& path, const Image& image);

// The folder for rendered samples: "text_renders" next to the test program, created on demand.
std::filesystem::path RenderFolder();

} // namespace TextTests
