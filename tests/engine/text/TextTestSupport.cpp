#include "TextTestSupport.h"

namespace TextTests {

std::unique_ptr<Engine::FontLibrary> TextTest::fonts;
std::unique_ptr<Engine::GlyphAtlas> TextTest::atlas;

std::u32string CodePoints(std::string_view utf8) {
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        result += value;
        i += static_cast<std::size_t>(length);
    }
    return result;
}

void TextTest::SetUpTestSuite() {
    fonts = std::make_unique<Engine::FontLibrary>();
    atlas = std::make_unique<Engine::GlyphAtlas>(*fonts);
}

void TextTest::TearDownTestSuite() {
    atlas.reset();
    fonts.reset();
}

Engine::ShapedParagraph TextTest::Shape(std::string_view text, std::string_view languageTag,
                                        bool rightToLeft) {
    const std::vector<Engine::FontFaceId> faces = Fonts().FacesForLanguage(languageTag);
    return Engine::TextShaper::Shape(Fonts(), CodePoints(text), faces, languageTag, rightToLeft);
}

Engine::FontFaceId TextTest::Family(std::string_view family) {
    const std::optional<Engine::FontFaceId> face = Fonts().FindFamily(family);
    EXPECT_TRUE(face.has_value()) << std::string(family) << " is not installed";
    return face.value_or(Engine::FontFaceId{});
}

} // namespace TextTests
