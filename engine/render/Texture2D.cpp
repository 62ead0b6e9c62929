#include "engine/render/Texture2D.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/PngFile.h"

namespace Engine {

namespace {
std::uint64_t NextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

std::size_t ByteCount(int width, int height, TextureFormat format) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(BytesPerPixel(format));
}
} // namespace

Texture2D::Texture2D(Key, int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels)
    : width(width), height(height), format(format), pixels(std::move(pixels)), id(NextTextureId()) {
    if (width < 1 || height < 1) {
        throw ArgumentError("A texture can't be " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    }
    if (this->pixels.size() != ByteCount(width, height, format)) {
        throw ArgumentError("A texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                            std::to_string(ByteCount(width, height, format)) + " bytes of pixels, not " +
                            std::to_string(this->pixels.size()));
    }
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format) {
    const std::size_t bytes = width > 0 && height > 0 ? ByteCount(width, height, format) : 0;
    return std::make_shared<Texture2D>(Key{}, width, height, format, std::vector<std::uint8_t>(bytes));
}

std::shared_ptr<Texture2D> Texture2D::FromImage(RgbaImage image) {
    return std::make_shared<Texture2D>(Key{}, image.width, image.height, TextureFormat::Rgba8, std::move(image.pixels));
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) { return FromFile(path, PngFile::Read(path)); }

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::filesystem::path& path, RgbaImage image) {
    std::shared_ptr<Texture2D> texture = FromImage(std::move(image));
    texture->file = path;
    return texture;
}

std::span<const std::uint8_t> Texture2D::Pixels() const {
    if (pixels.empty()) {
        RgbaImage image = PngFile::Read(file);
        if (image.width != width || image.height != height) {
            throw Exception("The image file '" + file.string() + "' is " + std::to_string(image.width) + "x" +
                            std::to_string(image.height) + " pixels now, not the " + std::to_string(width) + "x" +
                            std::to_string(height) + " it was when its texture was made");
        }
        pixels = std::move(image.pixels);
    }
    return pixels;
}

void Texture2D::ReleasePixels() const {
    if (!file.empty()) {
        pixels = std::vector<std::uint8_t>(); // frees the buffer (assigning {} would keep it)
    }
}

Texture2D::~Texture2D() { SceneChanges::Note(); }

void Texture2D::SetPixels(std::span<const std::uint8_t> values) {
    const std::size_t bytes = ByteCount(width, height, format);
    if (values.size() != bytes) {
        throw ArgumentError("A texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                            std::to_string(bytes) + " bytes of pixels, not " + std::to_string(values.size()));
    }
    pixels.assign(values.begin(), values.end());
    file.clear();
    ++version;
    SceneChanges::Note();
}

} // namespace Engine
