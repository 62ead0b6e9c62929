#include "engine/serialization/Utf8.h"

namespace Engine::Serialization::Utf8 {

namespace {

// The code point at the start of `bytes` and its length, or none when not well-formed.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

std::optional<CodePoint> Decode(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

} // namespace

bool IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const auto point = Decode(text.substr(i));
        if (!point) {
            return false;
        }
        i += point->length;
    }
    return true;
}

bool AppendChar(std::string& out, char16_t unit) {
    const auto value = static_cast<std::uint32_t>(unit);
    if (value >= 0xD800 && value <= 0xDFFF) {
        return false;
    }
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
    return true;
}

std::optional<DecodedChar> DecodeChar(std::string_view bytes) {
    const auto point = Decode(bytes.substr(0, 4));
    if (!point || point->value > 0xFFFF) {
        return std::nullopt;
    }
    return DecodedChar{static_cast<char16_t>(point->value), point->length};
}

} // namespace Engine::Serialization::Utf8
