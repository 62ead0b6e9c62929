#pragma once
// TextureFormat: how a texture's pixels are stored, rows from the top.

namespace Engine {

enum class TextureFormat {
    Rgba8,  // four bytes a pixel: red, green, blue, alpha (not premultiplied)
    Alpha8, // one byte a pixel: coverage, drawn as white of that alpha (tinted by vertex colour)
};

constexpr int BytesPerPixel(TextureFormat format) { return format == TextureFormat::Rgba8 ? 4 : 1; }

} // namespace Engine
