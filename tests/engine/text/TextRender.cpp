#include "TextRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>

namespace TextTests {

namespace {

void Blend(Image& image, int x, int y, Engine::Color32 colour, int coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return;
    }
    const int alpha = colour.a * coverage / 255;
    std::uint8_t* pixel = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    const int channels[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        pixel[c] =
            static_cast<std::uint8_t>((channels[c] * alpha + pixel[c] * (255 - alpha)) / 255);
    }
    pixel[3] = static_cast<std::uint8_t>(alpha + pixel[3] * (255 - alpha) / 255);
}

void DrawQuad(Image& image, const Engine::GlyphQuad& quad, const Engine::GlyphAtlas& atlas,
              float originX, float originY) {
    const Engine::AtlasPage& page = atlas.Page(quad.page);
    const int left = static_cast<int>(std::lround(originX + quad.rect.x));
    const int top = static_cast<int>(std::lround(originY + quad.rect.y));
    const int width = static_cast<int>(std::lround(quad.rect.width));
    const int height = static_cast<int>(std::lround(quad.rect.height));
    for (int y = 0; y < height; ++y) {
        const float v = quad.uv.v0 + (quad.uv.v1 - quad.uv.v0) * (static_cast<float>(y) + 0.5f) /
                                         static_cast<float>(height);
        const int texelY =
            std::clamp(static_cast<int>(v * static_cast<float>(page.height)), 0, page.height - 1);
        for (int x = 0; x < width; ++x) {
            const float u = quad.uv.u0 + (quad.uv.u1 - quad.uv.u0) *
                                             (static_cast<float>(x) + 0.5f) /
                                             static_cast<float>(width);
            const int texelX =
                std::clamp(static_cast<int>(u * static_cast<float>(page.width)), 0, page.width - 1);
            Blend(image, left + x, top + y, quad.colour,
                  page.pixels[static_cast<std::size_t>(texelY) * page.width + texelX]);
        }
    }
}

void DrawBoxOutline(Image& image, const Engine::SpriteQuad& sprite, float originX, float originY) {
    const int left = static_cast<int>(std::lround(originX + sprite.rect.x));
    const int top = static_cast<int>(std::lround(originY + sprite.rect.y));
    const int right = left + static_cast<int>(std::lround(sprite.rect.width)) - 1;
    const int bottom = top + static_cast<int>(std::lround(sprite.rect.height)) - 1;
    const Engine::Color32 colour =
        sprite.tinted ? sprite.colour : Engine::Color32{220, 0, 160, 255};
    for (int x = left; x <= right; ++x) {
        Blend(image, x, top, colour, 255);
        Blend(image, x, bottom, colour, 255);
    }
    for (int y = top; y <= bottom; ++y) {
        Blend(image, left, y, colour, 255);
        Blend(image, right, y, colour, 255);
    }
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t length, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            values[n] = c;
        }
        return values;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < length; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutBigEndian(out, Crc(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

} // namespace

Engine::Color32 Image::At(int x, int y) const {
    const std::uint8_t* pixel = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image Blank(int width, int height, Engine::Color32 background) {
    Image image{width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = background.r;
        image.rgba[i + 1] = background.g;
        image.rgba[i + 2] = background.b;
        image.rgba[i + 3] = background.a;
    }
    return image;
}

void Draw(Image& image, const Engine::TextLayoutResult& layout, const Engine::GlyphAtlas& atlas,
          float x, float y) {
    for (const Engine::GlyphQuad& quad : layout.underlay) {
        DrawQuad(image, quad, atlas, x, y);
    }
    for (const Engine::GlyphQuad& quad : layout.glyphs) {
        DrawQuad(image, quad, atlas, x, y);
    }
    for (const Engine::SpriteQuad& sprite : layout.sprites) {
        DrawBoxOutline(image, sprite, x, y);
    }
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
    // The scanlines, each behind filter byte 0, in a zlib stream of stored blocks.
    std::string raw;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(image.rgba.data()) + y * stride, stride);
    }
    std::string zlib = "\x78\x01";
    for (std::size_t offset = 0; offset < raw.size() || offset == 0; offset += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + length >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib.append(raw, offset, length);
        if (last) {
            break;
        }
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(zlib, (b << 16) | a);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace

    std::string png("\x89PNG\r\n\x1A\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

std::filesystem::path RenderFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder =
        (error ? std::filesystem::current_path() : program.parent_path()) / "text_renders";
    std::filesystem::create_directories(folder, error);
    return folder;
}

} // namespace TextTests
