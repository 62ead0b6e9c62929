#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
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
    // Most of our pictures decode as RGBA already and are copied as they are.
    SurfacePtr converted;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            throw Exception("Can't convert the image '" + what + "' to RGBA: " + Detail::SdlError());
        }
    }
    SDL_Surface* const rgba = converted ? converted.get() : loaded;
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(row * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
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

std::vector<PngFile::ReadResult> PngFile::ReadAll(const std::vector<std::filesystem::path>& paths) {
    const Detail::SdlLibrary sdl(0, "Can't read images");
    PrepareDecoding();
    const auto readOne = [](const std::filesystem::path& path, bool onWorker) {
        ReadResult result;
        try {
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                throw Exception("Can't read the image '" + path.string() + "': there is no such file");
            }
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            result.image = Decode(bytes, path.string());
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        // SDL keeps a failure's message in storage of the thread, which a thread SDL did not
        // start must free itself.
        if (onWorker) {
            SDL_TLSCleanup();
        }
        return result;
    };
    std::vector<std::future<ReadResult>> workers;
    for (std::size_t i = 1; i < paths.size(); ++i) {
        workers.push_back(std::async(std::launch::async, readOne, paths[i], true));
    }
    std::vector<ReadResult> results;
    if (!paths.empty()) {
        results.push_back(readOne(paths[0], false));
    }
    for (std::future<ReadResult>& worker : workers) {
        results.push_back(worker.get());
    }
    return results;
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
