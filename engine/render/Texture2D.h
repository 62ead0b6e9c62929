#pragma once
// Texture2D: an image asset kept on the CPU, which renderers upload when it is first drawn and
// again whenever its version has changed. Textures are shared (std::shared_ptr): sprites, images
// and mesh renderers hold the ones they draw, and a renderer's copy goes once the last holder
// lets go. A graphic whose pixels change (a glyph atlas page) keeps a texture and calls SetPixels
// before the Render phase; the next frame shows the new pixels.
//
// A texture read from a file can let its pixels go once a renderer holds its own copy
// (ReleasePixels): the next reader of Pixels (another renderer, or a new one after the window
// changed) has the file read again.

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
    // An RGBA texture holding `image`, the pixels just read from the image file `path`.
    static std::shared_ptr<Texture2D> FromFile(const std::filesystem::path& path, RgbaImage image);

    Texture2D(Key, int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels);
    // A texture gone is a change to the scene: the renderers' copies of it can go.
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    // The pixels, rows from the top, BytesPerPixel(Format()) bytes each. Released pixels are
    // read from the file again (an Exception if it can no longer be read or changed its size).
    // Call it, and ReleasePixels, on the thread that draws.
    std::span<const std::uint8_t> Pixels() const;
    // Lets the pixels of a texture read from a file go until they are next asked for; any
    // other texture keeps its pixels.
    void ReleasePixels() const;
    // Whether the pixels are in memory now.
    bool HoldsPixels() const { return !pixels.empty(); }
    // Replaces every pixel and raises the version; a span of another size is an argument error.
    // The texture no longer stands for its file, so it keeps its pixels from then on.
    void SetPixels(std::span<const std::uint8_t> values);

    // Grows with every change of the pixels.
    std::uint64_t Version() const { return version; }
    // Unique in the process and never reused: what renderers' caches know the texture by.
    std::uint64_t Id() const { return id; }

private:
    int width;
    int height;
    TextureFormat format;
    mutable std::vector<std::uint8_t> pixels;
    std::filesystem::path file; // the file the pixels can be read from again; empty for none
    std::uint64_t version = 1;
    std::uint64_t id;
};

} // namespace Engine
