#pragma once
// Shared by the text tests: one font library and atlas per test suite (starting fontconfig is
// slow), the game's languages with a sample sentence each, and shaping helpers.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

namespace TextTests {

struct LanguageSample {
    const char* tag;
    const char* primaryFamily;
    const char* sample;
};

// The 21 languages the game ships, each with a question of the kind the quiz asks.
inline const std::array<LanguageSample, 21> GameLanguages = {{
    {"en-GB", "Noto Sans", "Which country's flag is this? Colour: red"},
    {"en-US", "Noto Sans", "Which country's flag is this? Color: red"},
    {"en-AU", "Noto Sans", "Which country's flag is this?"},
    {"fr-FR", "Noto Sans", "Quelle est la capitale de ce pays ? « Œuvre » à l'écran"},
    {"fr-CA", "Noto Sans", "Quelle est la capitale de ce pays? Ça, c'est le Québec"},
    {"it", "Noto Sans", "Qual è la capitale di questa città? Perché"},
    {"de", "Noto Sans", "Welches Land hat diese Flagge? Größe, Übersee, Ähre"},
    {"es-ES", "Noto Sans", "¿Cuál es la capital de este país? ¡España!"},
    {"es", "Noto Sans", "¿Cuál es la bandera de este país? Niño"},
    {"pt-BR", "Noto Sans", "Qual é a capital deste país? Ações, São Paulo"},
    {"pt-PT", "Noto Sans", "Qual é a capital deste país? Região, Évora"},
    {"ja", "Noto Sans CJK JP", "この国の首都はどこですか？「東京」"},
    {"zh-CN", "Noto Sans CJK SC", "这个国家的首都是哪里？"},
    {"zh-TW", "Noto Sans CJK TC", "這個國家的首都是哪裡？"},
    {"ko", "Noto Sans CJK KR", "이 나라의 수도는 어디입니까?"},
    {"ar", "Noto Sans Arabic", "ما هي عاصمة هذا البلد؟ ٢٠٢٤ 2024"},
    {"ru", "Noto Sans", "Какая столица у этой страны? Ёлка"},
    {"tr", "Noto Sans", "Bu ülkenin başkenti neresidir? İstanbul, ığdır"},
    {"nl", "Noto Sans", "Wat is de hoofdstad van dit land? Ĳssel"},
    {"hi", "Noto Sans Devanagari", "इस देश की राजधानी क्या है? क्षत्रिय"},
    {"fil", "Noto Sans", "Ano ang kabisera ng bansang ito? Ñino"},
}};

// UTF-8 to code points (the test texts are well-formed).
std::u32string CodePoints(std::string_view utf8);

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static Engine::FontLibrary& Fonts() { return *fonts; }
    static Engine::GlyphAtlas& Atlas() { return *atlas; }

    // Shapes `text` with the faces of `languageTag`.
    static Engine::ShapedParagraph Shape(std::string_view text, std::string_view languageTag,
                                         bool rightToLeft = false);

    // The face of an installed family; fails the test when it is missing.
    static Engine::FontFaceId Family(std::string_view family);

    static Engine::TextLayoutResult Layout(std::string_view text,
                                           const Engine::TextLayoutSettings& settings) {
        return Engine::TextLayout(Fonts(), Atlas()).Layout(text, settings);
    }

private:
    static std::unique_ptr<Engine::FontLibrary> fonts;
    static std::unique_ptr<Engine::GlyphAtlas> atlas;
};

} // namespace TextTests
