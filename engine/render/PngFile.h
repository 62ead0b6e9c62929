#pragma once
// PngFile: PNG images read into and written from memory, through SDL_image.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace Engine {

class PngFile {
public:
    // Decodes the image file at `path` (PNG, or any other format SDL_image reads) into RGBA. A
    // file that is missing or cannot be decoded raises Engine::Exception naming the file and why.
    static RgbaImage Read(const std::filesystem::path& path);
    // What ReadAll gives for one file: the image, or the message Read would have raised.
    struct ReadResult {
        RgbaImage image;
        std::string error;
    };
    // Reads and decodes several files at once, each on a thread of its own (the first on the
    // calling one), in the order given. Main thread only.
    static std::vector<ReadResult> ReadAll(const std::vector<std::filesystem::path>& paths);
    // Decodes an image held in memory; `name` names it in the messages. Callable from any thread
    // while SDL is held (Detail::SdlLibrary) and PrepareDecoding has run on the main thread.
    static RgbaImage Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    // Loads SDL_image's PNG decoder, so that decoding on other threads starts nothing shared.
    // Main thread only.
    static void PrepareDecoding();
    // Writes `image` as a PNG file; a failure raises Engine::Exception naming the file and why.
    static void Write(const std::filesystem::path& path, const RgbaImage& image);
};

} // namespace Engine
