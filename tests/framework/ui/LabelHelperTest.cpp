/*
 * Checks how a LabelHelper fills its TextLabel: it looks a key up in the display or a forced
 * language, falls back to literal text, picks the font and the writing direction, and puts sprite
 * tags in place of icon tokens. The fixture writes a small translation table, loads it and starts
 * in English. MakeLabel creates a label with its helper and counts refreshes. Tests set the
 * options first and the key last, because SetLocalisationKey refreshes the label at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ReversedText.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/LabelHelper.h"
#include "tests/framework/language/LocalisationTestFixture.h"

namespace {

using Korvo::Language::Language;
using Korvo::UI::FontGroup;
using Korvo::UI::LabelHelper;

class LabelHelperTest : public LocalisationTests::LocalisationFixture {
protected:
    LabelHelperTest() {
        // The table has to be written before it is loaded below.
        WriteTable({.supported = {"EnglishGB", "German", "Arabic"},
                    .files = {{"EnglishGB", "Play = Play\nScore = Score: %i\nPress = Press {0} to start\nIcon = {1} Countries\n"},
                              {"German", "Play = Spielen\nScore = Punkte: %i\n"},
                              {"Arabic", "Play = العب\nIcon = {1} الدول 12\n"}}});
        Korvo::Language::Localisation::LoadTranslationsFromFile();
        OverrideLanguage(Language::EnglishGB);
        Engine::SceneManager::CreateScene("Test");
        // English and German share a family, so a font check can tell Arabic from the other two
        // but not those two from each other.
        fonts.fonts.Add(Language::EnglishGB, {"Noto Sans"});
        fonts.fonts.Add(Language::German, {"Noto Sans"});
        fonts.fonts.Add(Language::Arabic, {"Noto Sans Arabic"});
    }

    // Sprite sheets are registered globally, so they are cleared here to keep one test's "Flags"
    // sheet from reaching the next test.
    ~LabelHelperTest() override { Engine::SpriteAssets::Clear(); }

    LabelHelper& MakeLabel() {
        Engine::GameObject& object = Engine::GameObject::CreateUI("Label");
        // Points to the latest label; a test that makes several reads the newest one through it.
        label = &object.AddComponent<Engine::TextLabel>();
        LabelHelper& helper = object.AddComponent<LabelHelper>();
        helper.settings.fontGroup = &fonts;
        helper.onLabelDidRefresh.Add([this](LabelHelper&) { ++refreshes; });
        return helper;
    }

    // Declared first, so the runtime exists before the other members and before the constructor
    // body creates a scene.
    Engine::Runtime runtime;
    FontGroup fonts;
    Engine::TextLabel* label = nullptr;
    int refreshes = 0;
};

TEST_F(LabelHelperTest, AKeyIsTranslatedInTheDisplayLanguageWithItsFont) {
    LabelHelper& helper = MakeLabel();
    helper.SetLocalisationKey("Play");
    EXPECT_EQ(label->Text(), "Play");
    EXPECT_EQ(label->GetFont().family, "Noto Sans");
    EXPECT_FALSE(label->RightToLeft());

    OverrideLanguage(Language::Arabic);
    // The language override alone is not relied on to change the label; the refresh looks up text,
    // font and direction again.
    helper.Refresh();
    EXPECT_EQ(label->GetFont().family, "Noto Sans Arabic");
    EXPECT_TRUE(label->RightToLeft());
    // Stored reversed, its letters in their joined forms.
    EXPECT_EQ(label->Text(), Engine::ReverseCodeUnits(Engine::ArabicShaping::ToPresentationForms("العب")));
    // Makes sure that joining the letters changes this word at all. Without it, the check above
    // would also pass if the shaping step did nothing.
    EXPECT_NE(label->Text(), Engine::ReverseCodeUnits("العب"));
}

TEST_F(LabelHelperTest, MissingTextsFallBackToTheLiteralTextOrNothing) {
    struct Case {
        const char* key;
        const char* unprocessedText;
        const char* shown;
    };
    // The order of choice is the translation, then the literal text, then nothing. An unknown key
    // is never shown itself, and a literal does not override a translation that exists.
    const Case cases[] = {
        {"NoSuchKey", "", ""},
        {"NoSuchKey", "Literal", "Literal"},
        {"", "Literal", "Literal"},
        {"Play", "Literal", "Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" / ") + c.unprocessedText);
        LabelHelper& helper = MakeLabel();
        // Old text in the label makes the first case count: the result must be an emptied label,
        // not one left untouched.
        label->SetText("stale");
        refreshes = 0;
        helper.settings.unprocessedText = c.unprocessedText;
        helper.SetLocalisationKey(c.key);
        EXPECT_EQ(label->Text(), c.shown);
        // Setting the key refreshes exactly once, also when no translation is found.
        EXPECT_EQ(refreshes, 1);
    }
}

TEST_F(LabelHelperTest, AForcedLanguageKeepsItsTextAndFontWhateverTheDisplayLanguage) {
    LabelHelper& helper = MakeLabel();
    // The display language is English at first, so "Spielen" instead of "Play" already shows the
    // force at work; the change to Arabic then shows that text, font and direction all stay
    // German.
    helper.settings.forceSpecificLanguage = true;
    helper.settings.languageToForce = Language::German;
    helper.SetLocalisationKey("Play");
    EXPECT_EQ(label->Text(), "Spielen");
    OverrideLanguage(Language::Arabic);
    helper.Refresh();
    EXPECT_EQ(label->Text(), "Spielen");
    EXPECT_EQ(label->GetFont().family, "Noto Sans");
    EXPECT_FALSE(label->RightToLeft());
}

TEST_F(LabelHelperTest, OwnersPutTheirValuesInAfterEveryRefresh) {
    LabelHelper& helper = MakeLabel();
    int score = 40;
    // The score is captured by reference, so later refreshes pick up its new value.
    helper.onLabelDidRefresh.Add([&](LabelHelper& refreshed) {
        std::string text = refreshed.Label()->Text();
        // If a refresh did not bring the "%i" token back, find would return npos and replace would
        // throw. The replacement thus also proves that the text was looked up afresh.
        text.replace(text.find("%i"), 2, std::to_string(score));
        refreshed.Label()->SetText(text);
    });
    helper.SetLocalisationKey("Score");
    EXPECT_EQ(label->Text(), "Score: 40");
    score = 41; // the label holds the owner's text, so a refresh rewrites it with a fresh token
    helper.Refresh();
    EXPECT_EQ(label->Text(), "Score: 41");
    helper.OnScreenVisibilityDidChange(Korvo::UI::VisibilityState::Visible); // only AnimatingIn refreshes
    score = 42;
    helper.OnScreenVisibilityDidChange(Korvo::UI::VisibilityState::Visible);
    // The score is already 42, so the old number shows that becoming visible did not refresh the
    // label.
    EXPECT_EQ(label->Text(), "Score: 41");
    helper.OnScreenVisibilityDidChange(Korvo::UI::VisibilityState::AnimatingIn);
    EXPECT_EQ(label->Text(), "Score: 42");
}

TEST_F(LabelHelperTest, SheetIconsBecomeSpriteTagsWithTheirIndexClampedToTheSheet) {
    // The sprites are null pointers, which is enough because the test compares tag text and draws
    // nothing.
    auto sheet = std::make_shared<Engine::SpriteSheet>(nullptr, std::vector<std::shared_ptr<const Engine::Sprite>>(4));
    Engine::SpriteAssets::Register("Flags", sheet);
    struct Case {
        const char* sheetName;
        int index;
        bool tint;
        const char* shown;
    };
    // The "{1}" token is swapped for the tag and the rest of the text stays. A negative index is
    // raised to 0, an index within the sheet is kept, and the tint flag is written as 0 or 1.
    const Case cases[] = {
        {"Flags", -3, false, "<sprite=\"Flags\" index=0 tint=0> Countries"},
        {"Flags", 2, true, "<sprite=\"Flags\" index=2 tint=1> Countries"},
        {"Flags", 9, false, "<sprite=\"Flags\" index=4 tint=0> Countries"},
        {"Missing", -3, false, "<sprite=\"Missing\" index=-3 tint=0> Countries"}, // no sheet: left as set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        LabelHelper& helper = MakeLabel();
        helper.settings.performSpriteSheetIconReplacement = true;
        helper.settings.spriteSheetName = c.sheetName;
        helper.settings.spriteSheetIconIndex = c.index;
        helper.settings.tintIconToTextColour = c.tint;
        helper.SetLocalisationKey("Icon");
        EXPECT_EQ(label->Text(), c.shown);
    }
}

TEST_F(LabelHelperTest, InArabicTheIconTokenIsFoundInTheReversedText) {
    auto sheet = std::make_shared<Engine::SpriteSheet>(nullptr, std::vector<std::shared_ptr<const Engine::Sprite>>(2));
    Engine::SpriteAssets::Register("Flags", sheet);
    OverrideLanguage(Language::Arabic);
    LabelHelper& helper = MakeLabel();
    helper.settings.performSpriteSheetIconReplacement = true;
    helper.settings.spriteSheetName = "Flags";
    helper.settings.spriteSheetIconIndex = 1;
    helper.SetLocalisationKey("Icon");
    const std::string reversed = Engine::ReverseCodeUnits(Engine::ArabicShaping::ToPresentationForms("{1} الدول 12"));
    std::string expected = reversed;
    // "{1}" reads "}1{" once the text is reversed, so that is the form to look for. The tag goes
    // in unreversed, since it is markup and has to stay readable as such.
    expected.replace(expected.find("}1{"), 3, "<sprite=\"Flags\" index=1 tint=0>");
    EXPECT_EQ(label->Text(), expected);
    // "12" from the table appears as "21". The tag contains no such pair, so the match can only
    // come from the text.
    EXPECT_NE(label->Text().find("21"), std::string::npos); // digits stay Latin, reversed with the rest
}

TEST_F(LabelHelperTest, CopyingSettingsLeavesTheTextTheButtonAndTheTintAlone) {
    LabelHelper::Settings from;
    from.localisationKey = "Play";
    // Labels translate by default, so false shows that the value was really copied.
    from.performLocalisation = false;
    from.unprocessedText = "theirs";
    from.tintIconToTextColour = true;
    from.spriteSheetName = "Flags";
    from.spriteSheetIconIndex = 3;
    from.buttonPromptStringToReplace = "{9}";
    LabelHelper::Settings to;
    to.unprocessedText = "mine";
    to.CopySettings(from);
    EXPECT_EQ(to.localisationKey.key, "Play");
    EXPECT_FALSE(to.performLocalisation);
    EXPECT_EQ(to.spriteSheetName, "Flags");
    EXPECT_EQ(to.spriteSheetIconIndex, 3);
    EXPECT_EQ(to.buttonPromptStringToReplace, "{9}");
    // The target keeps its own literal text, and the tint below keeps its default although the
    // source has it on.
    EXPECT_EQ(to.unprocessedText, "mine");
    EXPECT_FALSE(to.tintIconToTextColour);
}

} // namespace
