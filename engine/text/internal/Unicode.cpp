#include "engine/text/internal/Unicode.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Engine::TextUnicode {

namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes one sequence at the start of `text`: the value and its length in bytes. A malformed
// start yields Replacement and the length of the maximal malformed subpart (at least one byte).
// Encoded surrogates are returned as themselves; callers decide what they mean.
std::pair<char32_t, std::size_t> DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // range of the second byte, narrower where overlong forms hide
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {Replacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) {
            return {Replacement, i};
        }
        const unsigned char next = byte(i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return {Replacement, i};
        }
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool InRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty()) {
        auto [value, length] = DecodeOne(text);
        result += IsSurrogate(value) ? Replacement : value;
        text.remove_prefix(length);
    }
    return result;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        auto [value, length] = DecodeOne(text);
        if (value >= 0x10000) {
            value -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (value >> 10));
            result += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        } else {
            result += static_cast<char16_t>(value);
        }
        text.remove_prefix(length);
    }
    return result;
}

std::u32string DecodeUtf16(std::u16string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            result += 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else {
            result += IsSurrogate(unit) ? Replacement : unit;
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(result, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(result, unit);
        }
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        AppendUtf8(result, c > 0x10FFFF || IsSurrogate(c) ? Replacement : c);
    }
    return result;
}

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B' ||
           (c >= U'\u2000' && c <= U'\u2006') || (c >= U'\u2008' && c <= U'\u200A') ||
           c == U'\u205F' || c == U'\u1680';
}

bool IsCjkBreakable(char32_t c) {
    return InRanges(c, {{0x2E80, 0x2FDF},     // radicals
                        {0x3000, 0x303F},     // CJK symbols and punctuation
                        {0x3040, 0x30FF},     // hiragana, katakana
                        {0x3100, 0x312F},     // bopomofo
                        {0x31A0, 0x31FF},     // bopomofo extended, strokes, katakana extension
                        {0x3400, 0x4DBF},     // extension A
                        {0x4E00, 0x9FFF},     // unified ideographs
                        {0xF900, 0xFAFF},     // compatibility ideographs
                        {0xFE30, 0xFE4F},     // compatibility forms
                        {0xFF01, 0xFF60},     // full-width forms
                        {0x20000, 0x3FFFD}}); // supplementary ideographic planes
}

bool ProhibitedAtLineStart(char32_t c) {
    static constexpr std::u32string_view Closing =
        U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3005\u3009\u300B\u300D\u300F"
        U"\u3011\u3015\u3017\u3019\u301B\u301E\u303B\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
        U"\u3085\u3087\u308E\u3095\u3096\u309D\u309E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3"
        U"\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A"
        U"\uFF1B\uFF1F\uFF3D\uFF5D\uFF60";
    return Closing.find(c) != std::u32string_view::npos;
}

bool ProhibitedAtLineEnd(char32_t c) {
    static constexpr std::u32string_view Opening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
        U"\uFF08\uFF3B\uFF5B\uFF5F";
    return Opening.find(c) != std::u32string_view::npos;
}

bool IsDefaultIgnorable(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x180E ||
           InRanges(c, {{0x200B, 0x200F},
                        {0x202A, 0x202E},
                        {0x2060, 0x206F},
                        {0xFE00, 0xFE0F},
                        {0xFEFF, 0xFEFF},
                        {0xE0000, 0xE0FFF}});
}

} // namespace Engine::TextUnicode
