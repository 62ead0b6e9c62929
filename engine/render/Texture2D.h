#pragma once
// Texture2D: an image asset kept on the CPU, which renderers upload when it is first drawn and
// again whenever its version has changed. Textures are shared (std::shared_ptr): sprites, images
// and mesh renderers hold the ones they draw, and a renderer's copy goes once the last holder
// lets go. A graphic whose pixels change (a glyph atlas page) keeps a texture and calls SetPixels
// before the Render phase; the next frame shows the new pixels.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/render/TextureFormat.h"

namespace Engine {

class Texture2D : public std::enable_shared_from_this<Texture2D> {
    struct Key {};

public:
    // A texture of width x height pixels, every byte zero (transparent). Sizes below 1 are an
    // argument error.
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format);
    // An RGBA texture holding the image's pixels.
    static std::shared_ptr<Texture2D> FromImage(RgbaImage image);
    // Reads an image file (see PngFile::Read for the failures).
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);

    Texture2D(Key, int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels);
    // A texture gone is a change to the scene: the renderers' copies of it can go.
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    // The pixels, rows from the top, BytesPerPixel(Format()) bytes each.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    // Replaces every pixel and raises the version; a span of another size is an argument error.
    void SetPixels(std::span<const std::uint8_t> values);

    // Grows with every change of the pixels.
    std::uint64_t Version() const { return version; }
    // Unique in the process and never reused: what renderers' caches know the texture by.
    std::uint64_t Id() const { return id; }

private:
    int width;
    int height;
    TextureFormat format;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
    std::uint64_t id;
};

} // namespace Engine
