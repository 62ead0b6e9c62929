#pragma once
// PngFile: PNG images read into and written from memory, through SDL_image.

#include <filesystem>

#include "engine/render/RgbaImage.h"

namespace Engine {

class PngFile {
public:
    // Decodes the image file at `path` (PNG, or any other format SDL_image reads) into RGBA. A
    // file that is missing or cannot be decoded raises Engine::Exception naming the file and why.
    static RgbaImage Read(const std::filesystem::path& path);
    // Writes `image` as a PNG file; a failure raises Engine::Exception naming the file and why.
    static void Write(const std::filesystem::path& path, const RgbaImage& image);
};

} // namespace Engine
