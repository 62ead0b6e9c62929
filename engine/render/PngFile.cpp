#include "engine/render/PngFile.h"

#include <png.h>

#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
// libpng's simplified API reports a failure as a message in the image (never by a jump).
std::string Reason(const png_image& image) { return image.message[0] != '\0' ? image.message : "no reason given"; }

// Decodes into straight (not premultiplied) 8-bit RGBA: palettes, greys and transparency
// expanded, 16-bit channels scaled to 8. `failure` starts the message of an Exception.
RgbaImage DecodeBytes(std::span<const std::uint8_t> bytes, const std::string& failure) {
    if (bytes.empty()) {
        throw Exception(failure + ": it is empty");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw Exception(failure + ": " + Reason(image));
    }
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    RgbaImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw Exception(failure + ": " + Reason(image));
    }
    return decoded;
}
} // namespace

RgbaImage PngFile::Read(const std::filesystem::path& path) {
    const std::string failure = "Can't read the image '" + path.string() + "'";
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        throw Exception(failure + ": there is no such file");
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeBytes(bytes, failure);
}

RgbaImage PngFile::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    return DecodeBytes(bytes, "Can't decode the image '" + name + "'");
}

std::vector<PngFile::ReadResult> PngFile::ReadAll(const std::vector<std::filesystem::path>& paths) {
    const auto readOne = [](const std::filesystem::path& path) {
        ReadResult result;
        try {
            result.image = Read(path);
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        return result;
    };
    std::vector<std::future<ReadResult>> workers;
    for (std::size_t i = 1; i < paths.size(); ++i) {
        workers.push_back(std::async(std::launch::async, readOne, paths[i]));
    }
    std::vector<ReadResult> results;
    if (!paths.empty()) {
        results.push_back(readOne(paths[0]));
    }
    for (std::future<ReadResult>& worker : workers) {
        results.push_back(worker.get());
    }
    return results;
}

void PngFile::Write(const std::filesystem::path& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        throw ArgumentError("Can't write the image '" + path.string() + "': its pixels do not match its size");
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&out, path.c_str(), 0, image.pixels.data(), 0, nullptr) == 0) {
        const std::string reason = Reason(out);
        png_image_free(&out);
        throw Exception("Can't write the image '" + path.string() + "': " + reason);
    }
}

} // namespace Engine
