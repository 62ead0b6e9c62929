#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/render/internal/SdlLibrary.h"

namespace Engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
} // namespace

namespace {
// Converts a decoded surface to RGBA rows; `what` names the image in messages.
RgbaImage ToRgba(SDL_Surface* loaded, const std::string& what) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw Exception("Can't convert the image '" + what + "' to RGBA: " + Detail::SdlError());
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(row * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}
} // namespace

RgbaImage PngFile::Read(const std::filesystem::path& path) {
    const Detail::SdlLibrary sdl(0, "Can't read the image '" + path.string() + "'");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw Exception("Can't read the image '" + path.string() + "': there is no such file");
    }
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        throw Exception("Can't read the image '" + path.string() + "': " + Detail::SdlError());
    }
    return ToRgba(loaded.get(), path.string());
}

RgbaImage PngFile::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) {
        throw Exception("Can't decode the image '" + name + "': it is empty");
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        throw Exception("Can't decode the image '" + name + "': " + Detail::SdlError());
    }
    const SurfacePtr loaded(IMG_Load_RW(source, 1));
    if (!loaded) {
        throw Exception("Can't decode the image '" + name + "': " + Detail::SdlError());
    }
    return ToRgba(loaded.get(), name);
}

void PngFile::PrepareDecoding() { IMG_Init(IMG_INIT_PNG); }

void PngFile::Write(const std::filesystem::path& path, const RgbaImage& image) {
    const Detail::SdlLibrary sdl(0, "Can't write the image '" + path.string() + "'");
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        throw ArgumentError("Can't write the image '" + path.string() + "': its pixels do not match its size");
    }
    // SDL only reads the pixels; the surface borrows them without copying.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                                image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Exception("Can't write the image '" + path.string() + "': " + Detail::SdlError());
    }
}

} // namespace Engine
