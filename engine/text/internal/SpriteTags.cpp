#include "engine/text/internal/SpriteTags.h"

#include <optional>

#include "engine/text/internal/Unicode.h"

namespace Engine {

namespace {

constexpr std::size_t MaxTagLength = 256;
constexpr int MaxIndex = 1 << 20;

bool IsTagSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

class TagReader {
public:
    explicit TagReader(std::u32string_view text) : text(text) {}

    bool AtEnd() const { return position >= text.size(); }
    char32_t Peek() const { return AtEnd() ? U'\0' : text[position]; }
    std::size_t Position() const { return position; }

    bool Take(char32_t c) {
        if (Peek() != c) {
            return false;
        }
        ++position;
        return true;
    }

    // Takes `word` (ASCII, any case) when it comes next.
    bool TakeWord(std::u32string_view word) {
        if (text.size() - position < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(text[position + i]) != word[i]) {
                return false;
            }
        }
        position += word.size();
        return true;
    }

    void SkipSpaces() {
        while (IsTagSpace(Peek())) {
            ++position;
        }
    }

    std::u32string Name() {
        std::u32string name;
        while (!AtEnd() && Lower(Peek()) >= U'a' && Lower(Peek()) <= U'z') {
            name += Lower(text[position++]);
        }
        return name;
    }

    // A quoted value ("..." or '...') or a bare one up to a space or '>'.
    std::optional<std::u32string> Value() {
        std::u32string value;
        const char32_t quote = Peek();
        if (quote == U'"' || quote == U'\'') {
            ++position;
            while (!AtEnd() && Peek() != quote) {
                value += text[position++];
            }
            if (!Take(quote)) {
                return std::nullopt;
            }
            return value;
        }
        while (!AtEnd() && !IsTagSpace(Peek()) && Peek() != U'>') {
            value += text[position++];
        }
        if (value.empty()) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::u32string_view text;
    std::size_t position = 0;
};

std::optional<int> ParseIndex(const std::u32string& value) {
    if (value.empty() || value.size() > 7) {
        return std::nullopt;
    }
    int index = 0;
    for (char32_t c : value) {
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        index = index * 10 + static_cast<int>(c - U'0');
    }
    if (index > MaxIndex) {
        return std::nullopt;
    }
    return index;
}

// Reads a tag at the start of `text` (which begins with '<'); its length and contents, or none.
std::optional<std::pair<std::size_t, SpriteTag>> ReadTag(std::u32string_view text) {
    TagReader reader(text.substr(0, MaxTagLength));
    if (!reader.Take(U'<') || !reader.TakeWord(U"sprite")) {
        return std::nullopt;
    }
    SpriteTag tag;
    if (reader.Take(U'=')) {
        std::optional<std::u32string> sheet = reader.Value();
        if (!sheet) {
            return std::nullopt;
        }
        tag.sheet = TextUnicode::EncodeUtf8(*sheet);
    } else if (!IsTagSpace(reader.Peek()) && reader.Peek() != U'>') {
        return std::nullopt; // "<sprites": some other word
    }
    bool hasIndex = false;
    bool hasName = false;
    while (true) {
        reader.SkipSpaces();
        if (reader.Take(U'>')) {
            break;
        }
        const std::u32string attribute = reader.Name();
        reader.SkipSpaces();
        if (attribute.empty() || !reader.Take(U'=')) {
            return std::nullopt;
        }
        reader.SkipSpaces();
        std::optional<std::u32string> value = reader.Value();
        if (!value) {
            return std::nullopt;
        }
        if (attribute == U"index") {
            std::optional<int> index = ParseIndex(*value);
            if (!index) {
                return std::nullopt;
            }
            tag.index = *index;
            hasIndex = true;
        } else if (attribute == U"name" && !value->empty()) {
            tag.name = TextUnicode::EncodeUtf8(*value);
            hasName = true;
        } else if (attribute == U"tint" && (*value == U"0" || *value == U"1")) {
            tag.tinted = *value == U"1";
        } else {
            return std::nullopt;
        }
    }
    if (!hasIndex && !hasName) {
        return std::nullopt;
    }
    return std::make_pair(reader.Position(), std::move(tag));
}

} // namespace

SpriteMarkup ParseSpriteTags(std::u32string_view text) {
    SpriteMarkup markup;
    markup.text.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            if (auto tag = ReadTag(text.substr(i))) {
                tag->second.position = static_cast<std::uint32_t>(markup.text.size());
                markup.sprites.push_back(std::move(tag->second));
                markup.text += TextUnicode::ObjectReplacement;
                i += tag->first;
                continue;
            }
        }
        markup.text += text[i++];
    }
    return markup;
}

} // namespace Engine
