// Golden images of text labels drawn by the offscreen software renderer: one per game language
// with real texts of the translation table and a flag from the small-flag sheet, and one of
// labels among nested canvases, a half-alpha group and preserve-aspect images. Regenerate with
//   ZEMLO_UPDATE_GOLDENS=1 ./build/<preset>/tests/engine_tests --gtest_filter='*TextLabel*Golden*'
// and look at every changed image before committing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CanvasGroup.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ReversedText.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace RenderTests;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RgbaImage;
using Engine::TextLabel;
using Engine::Vector2;

const std::filesystem::path Resources = std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources";

// The "Key = Text" lines of a language's translation file, escapes undone.
std::map<std::string, std::string> ReadTranslations(const std::string& language) {
    const std::filesystem::path path = Resources / "LocalisationData" / (language + ".txt");
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const std::size_t separator = line.find(" = ");
        if (line.empty() || line[0] == '#' || separator == std::string::npos) {
            continue;
        }
        std::string text;
        for (std::size_t i = separator + 3; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            } else {
                text += line[i];
            }
        }
        texts.emplace(line.substr(0, separator), std::move(text));
    }
    return texts;
}

// The game's small-flag sheet, as the content pipeline writes it.
std::shared_ptr<Engine::SpriteSheet> LoadFlags() {
    return Engine::SpriteSheet::Load(Resources / "SpriteSheets" / "CountryFlagsSmall.json");
}

class TextLabelGoldenTest : public EngineTests::EngineTest {
protected:
    TextLabelGoldenTest() { Engine::SpriteAssets::Register("CountryFlagsSmall", flags); }
    ~TextLabelGoldenTest() override { Engine::SpriteAssets::Clear(); }

    void ExpectGolden(const std::string& name) {
        frames.RequestCapture();
        Step();
        const std::optional<RgbaImage> drawn = frames.TakeCapture();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_TRUE(errors.empty()) << errors.front();
        RenderTests::ExpectMatchesGolden(*drawn, name);
    }

    // A child of `parent` with the given anchors, pivot, size and position.
    GameObject& Ui(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 sizeDelta, Vector2 position = {0, 0}) {
        GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
        auto& rect = RectOf(object);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return object;
    }

    std::shared_ptr<Engine::SpriteSheet> flags = LoadFlags();
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Offscreen({480, 160});
    Engine::FrameRenderer frames{*renderer};
};

struct LanguageCase {
    const char* tag;
    bool rightToLeft;
};

class TextLabelLanguageGoldenTest : public TextLabelGoldenTest, public ::testing::WithParamInterface<LanguageCase> {};

// The mode name, the quit confirmation and Germany with its flag, in the language's fonts, at the
// largest size up to 26 that fits, over a soft shadow; Arabic stored reversed as the game keeps it.
TEST_P(TextLabelLanguageGoldenTest, TranslationsAndAFlag) {
    const LanguageCase& language = GetParam();
    const std::map<std::string, std::string> texts = ReadTranslations(language.tag);
    ASSERT_TRUE(texts.contains("GameMode_Capitals") && texts.contains("AreYouSure_Quit") && texts.contains("CountryData_Germany"));
    const std::string text = texts.at("GameMode_Capitals") + "\n" + texts.at("AreYouSure_Quit") + "\n" +
                             "<sprite=\"CountryFlagsSmall\" name=DE> " + texts.at("CountryData_Germany");

    frames.SetClearColor({0.12f, 0.16f, 0.26f, 1});
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto& label = Ui("Label", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, -16}).AddComponent<TextLabel>();
    label.SetLanguageTag(language.tag);
    label.SetRightToLeft(language.rightToLeft);
    label.SetText(language.rightToLeft ? Engine::ReverseCodeUnits(text) : text);
    label.SetBestFit(true);
    label.SetMinFontSize(12);
    label.SetMaxFontSize(26);
    label.SetHorizontalAlignment(language.rightToLeft ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    label.SetColor({1, 0.97f, 0.9f, 1});
    label.SetUnderlay(Engine::TextUnderlay{{0, 0, 0, 160}, 2, 2, 1, 2});

    ExpectGolden(std::string("TextLabel_") + language.tag);
    EXPECT_TRUE(label.LaidOut().missingFamilies.empty());
    EXPECT_TRUE(label.LaidOut().fits);
    EXPECT_EQ(label.LaidOut().sprites.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLabelLanguageGoldenTest,
                         ::testing::Values(LanguageCase{"en-GB", false}, LanguageCase{"en-US", false}, LanguageCase{"en-AU", false},
                                           LanguageCase{"fr-FR", false}, LanguageCase{"fr-CA", false}, LanguageCase{"it", false},
                                           LanguageCase{"de", false}, LanguageCase{"es-ES", false}, LanguageCase{"es", false},
                                           LanguageCase{"pt-BR", false}, LanguageCase{"pt-PT", false}, LanguageCase{"ja", false},
                                           LanguageCase{"zh-CN", false}, LanguageCase{"zh-TW", false}, LanguageCase{"ko", false},
                                           LanguageCase{"ar", true}, LanguageCase{"ru", false}, LanguageCase{"tr", false},
                                           LanguageCase{"nl", false}, LanguageCase{"hi", false}, LanguageCase{"fil", false}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             std::string name = info.param.tag;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A panel of two flags kept to their aspect in tall frames, a nested canvas holding a wrapped,
// best-fit label in a small box, and a canvas group at half alpha over a label and a flag.
TEST_F(TextLabelGoldenTest, LabelsAmongCanvasesGroupsAndImages) {
    const std::map<std::string, std::string> texts = ReadTranslations("en-GB");
    frames.SetClearColor({0.93f, 0.93f, 0.9f, 1});
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();

    GameObject& panel = Ui("Panel", canvas, {0, 0}, {0, 1}, {0, 0.5f}, {150, -20}, {10, 0});
    panel.AddComponent<Image>().SetColor({0.2f, 0.3f, 0.45f, 1});
    for (int i = 0; i < 2; ++i) {
        GameObject& frame = Ui("Frame", panel, {0, 0}, {0, 1}, {0, 0.5f}, {60, -20}, {10.0f + 70.0f * static_cast<float>(i), 0});
        frame.AddComponent<Image>().SetColor({0.85f, 0.87f, 0.9f, 1});
        Image& flag = Ui("Flag", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-8, -8}).AddComponent<Image>();
        flag.SetSprite(flags->Find(i == 0 ? "DE" : "JP"));
        flag.SetPreserveAspect(true);
    }

    GameObject& nested = Ui("Nested", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 90}, {10, 20});
    nested.AddComponent<Engine::Canvas>();
    nested.AddComponent<Image>().SetColor({1, 1, 1, 1});
    auto& fitted = Ui("Fitted", nested, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}).AddComponent<TextLabel>();
    fitted.SetLanguageTag("en-GB");
    fitted.SetText(texts.at("AreYouSure_Quit"));
    fitted.SetBestFit(true);
    fitted.SetMinFontSize(8);
    fitted.SetMaxFontSize(40);
    fitted.SetHorizontalAlignment(Engine::HorizontalAlignment::Centre);
    fitted.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    fitted.SetColor({0.1f, 0.1f, 0.15f, 1});

    GameObject& faded = Ui("Faded", canvas, {1, 0}, {1, 1}, {1, 0.5f}, {150, -20}, {-10, 0});
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    faded.AddComponent<Image>().SetColor({0.75f, 0.1f, 0.2f, 1});
    auto& caption = Ui("Caption", faded, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-12, -12}).AddComponent<TextLabel>();
    caption.SetLanguageTag("en-GB");
    caption.SetText(texts.at("GameMode_Capitals") + " <sprite=\"CountryFlagsSmall\" name=FR tint=1>\n" + texts.at("CountryData_Germany"));
    caption.SetFontSize(24);
    caption.SetColor({1, 0.9f, 0.4f, 1});
    caption.SetWordWrapping(true);
    caption.SetHorizontalAlignment(Engine::HorizontalAlignment::Centre);
    caption.SetVerticalAlignment(Engine::VerticalAlignment::Bottom);

    ExpectGolden("TextLabel_CanvasesGroupsAndImages");
    EXPECT_TRUE(fitted.LaidOut().fits);
    EXPECT_LT(fitted.LaidOut().fontSize, 40.0f);
}

} // namespace
