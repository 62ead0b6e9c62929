#include "engine/serialization/Base64.h"

#include <array>

#include "engine/serialization/FormatError.h"

namespace Engine::Serialization::Base64 {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t NotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = NotInAlphabet;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = MakeDecodeTable();

[[noreturn]] void Reject(const char* what) {
    throw FormatError(std::string("The text is not valid Base64: ") + what + ".");
}

std::uint32_t Sextet(char c) {
    const std::uint8_t value = DecodeTable[static_cast<unsigned char>(c)];
    if (value == NotInAlphabet) {
        Reject("a character outside the alphabet");
    }
    return value;
}

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) |
                                    (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += Alphabet[(group >> 6) & 0x3F];
        text += Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Reject("its length is not a multiple of four");
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        if (last && text[i + 3] == '=') {
            padding = text[i + 2] == '=' ? 2 : 1;
        }
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            group = (group << 6) | Sextet(text[i + k]);
        }
        group <<= 6 * padding;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding == 2) {
            if ((group & 0xFFFF) != 0) {
                Reject("non-zero bits after the last byte");
            }
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding == 1) {
            if ((group & 0xFF) != 0) {
                Reject("non-zero bits after the last byte");
            }
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

} // namespace Engine::Serialization::Base64
