#pragma once
// PngFile: PNG images read into and written from memory, through libpng.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace Engine {

class PngFile {
public:
    // Decodes the PNG file at `path` into RGBA. A file that is missing or cannot be decoded
    // raises Engine::Exception naming the file and why.
    static RgbaImage Read(const std::filesystem::path& path);
    // What ReadAll gives for one file: the image, or the message Read would have raised.
    struct ReadResult {
        RgbaImage image;
        std::string error;
    };
    // Reads and decodes several files at once, each on a thread of its own (the first on the
    // calling one), in the order given.
    static std::vector<ReadResult> ReadAll(const std::vector<std::filesystem::path>& paths);
    // Decodes a PNG image held in memory; `name` names it in the messages. Any thread.
    static RgbaImage Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    // Writes `image` as a PNG file; a failure raises Engine::Exception naming the file and why.
    static void Write(const std::filesystem::path& path, const RgbaImage& image);
};

} // namespace Engine
