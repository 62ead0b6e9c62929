/*
 * Checks that a label's {0} token turns into the sprite tag for the primary player's input device,
 * and that the label keeps up as things change. The fixture registers two icon sets, adds a player
 * and fixes the language; a test then picks a device and calls ShowPrompt, which builds and shows
 * a screen whose first button owns the label. From there the tests change the device, the
 * selection, the button or the visible screen and compare the label's text. The device is set
 * before the screen is shown, so the first text already depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/InputDevice.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ReversedText.h"
#include "framework/input/InputDeviceIconSetLibrary.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/players/Player.h"
#include "framework/ui/LabelHelper.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::Input::InputDeviceIconSet;
using Korvo::Input::InputSystem;
using Korvo::Language::Language;
using Korvo::Language::Localisation;
using Korvo::UI::LabelHelper;

// Each control entry is given the address of the set that holds it, so the set is created on the
// heap first and handed out by pointer. A copy of the set would carry entries that still point at
// the original.
std::shared_ptr<InputDeviceIconSet> Icons(InputSystem::DeviceType style, const char* south, const char* start) {
    auto icons = std::make_shared<InputDeviceIconSet>();
    icons->spriteAsset = "InputPrompts";
    icons->deviceStyles = {style};
    icons->controlProperties = {{icons.get(), InputSystem::ControlType::FaceButtonSouth, south},
                                {icons.get(), InputSystem::ControlType::Start, start}};
    return icons;
}

class ButtonPromptTest : public ScreenTestFixture {
protected:
    ButtonPromptTest() {
        library.iconSettings = {Icons(InputSystem::DeviceType::Xbox, "Xbox_A", "Xbox_Menu"),
                                Icons(InputSystem::DeviceType::PlayStation, "PS_Cross", "PS_Options")};
        // Libraries receives the address of a fixture member and does not own it, so the
        // destructor resets Libraries before that member goes away.
        Engine::GameObject::Create("Libraries").AddComponent<Korvo::Loading::Libraries>().libraries = {&library};
        player = players->AddNewPlayer();
        // The game's translation table and its prompt glyph sheet.
        Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
        Localisation::IsEnabled = true;
        Localisation::LoadTranslationsFromFile();
        // Fixes the language, so that the results do not depend on the machine that runs the
        // tests. The Arabic test replaces this function before it shows its prompt.
        Localisation::GetOverridenCurrentSystemLanguage = [] { return Language::EnglishGB; };
    }

    ~ButtonPromptTest() override {
        Korvo::Loading::Libraries::ResetForTests();
        Engine::SpriteAssets::Clear();
        Engine::Application::SetContentRoot(previousRoot);
    }

    // A shown screen of two buttons; the first holds a prompt label with the given settings.
    RecordingScreen& ShowPrompt(const std::string& text, bool onlyWhenSelected = false) {
        RecordingScreen& screen = MakeScreen("Menu", {.states = {"Tests.StateA"}, .buttons = 2, .korvoButtons = true,
                                                      .build = [&](Engine::GameObject& root) {
                                                          Engine::GameObject& object = Engine::GameObject::CreateUI("Prompt", root.GetTransform());
                                                          label = &object.AddComponent<Engine::TextLabel>();
                                                          prompt = &object.AddComponent<LabelHelper>();
                                                          // The text is used literally, not as a translation
                                                          // key, so the expected strings follow directly from
                                                          // the argument.
                                                          prompt->settings.performLocalisation = false;
                                                          prompt->settings.unprocessedText = text;
                                                          prompt->settings.performButtonPromptReplacement = true;
                                                          prompt->settings.controlType = InputSystem::ControlType::FaceButtonSouth;
                                                          prompt->settings.onlyShowButtonPromptWhenSelected = onlyWhenSelected;
                                                      }});
        // label and prompt are filled in by the build callback, so they can be used only once
        // MakeScreen has returned. The parent button decides whether a prompt shown only when
        // selected has its glyph.
        prompt->settings.parentButton = ButtonOf(screen, 0).GetGameObject().GetComponent<Korvo::UI::KorvoButton>();
        screen.firstSelectedButton = &ButtonOf(screen, 0);
        states->ChangeState<StateA>();
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a reference. After a failure the test therefore runs on.
        EXPECT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
        Step();
        return screen;
    }

    // Member initialisers run before the constructor body, so this holds the content root from
    // before the constructor changes it.
    std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    Korvo::Input::InputDeviceIconSetLibrary library;
    std::shared_ptr<Korvo::Players::Player> player;
    Engine::TextLabel* label = nullptr;
    LabelHelper* prompt = nullptr;
};

TEST_F(ButtonPromptTest, TheTokenBecomesTheGlyphOfThePrimaryPlayersDeviceOrDisappearsForATouchPlayer) {
    struct Case {
        const char* device;
        const char* shown;
    };
    // For touch only the token goes; the spaces on both sides stay, hence the two spaces in a row.
    const Case cases[] = {
        {"xbox", "Press <sprite name=Xbox_A> to start"},
        {"dualshock", "Press <sprite name=PS_Cross> to start"},
        {"touch", "Press  to start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        const std::string device = c.device;
        // Both pads have the same name, so only the controller family can lead to a different
        // glyph.
        player->input->SetInputDevice(device == "xbox"        ? input->AddGamepad(ControllerFamily::XInput, "Pad")
                                      : device == "dualshock" ? input->AddGamepad(ControllerFamily::DualShock, "Pad")
                                                              : input->AddTouchscreen());
        RecordingScreen& screen = ShowPrompt("Press {0} to start");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(Korvo::Loading::Libraries::GetLibrary<Korvo::Input::InputDeviceIconSetLibrary>(), nullptr);
        ASSERT_EQ(players->PrimaryPlayer(), player);
        EXPECT_EQ(label->Text(), c.shown);
        if (device != "touch") {
            EXPECT_EQ(label->SpriteAsset(), "InputPrompts") << "the label draws the set's sheet";
        }
        // Clears the screen away before the next case builds another with the same name. label and
        // prompt must not be used again until ShowPrompt has set them anew.
        Engine::Object::Destroy(&screen.GetGameObject());
        Step();
    }
}

TEST_F(ButtonPromptTest, AShownPromptFollowsThePrimaryPlayersDeviceAndNoLongerOnceHidden) {
    const InputDevicePtr xbox = input->AddGamepad(ControllerFamily::XInput, "Pad");
    const InputDevicePtr dualshock = input->AddGamepad(ControllerFamily::DualShock, "Pad");
    player->input->SetInputDevice(xbox);
    RecordingScreen& screen = ShowPrompt("{0} Play");
    EXPECT_EQ(label->Text(), "<sprite name=Xbox_A> Play");

    player->input->SetInputDevice(dualshock);
    // No frame is stepped in between: the label must change within the SetInputDevice call itself.
    EXPECT_EQ(label->Text(), "<sprite name=PS_Cross> Play");

    // The screen lists only StateA among its states, so StateB hides it.
    states->ChangeState<StateB>();
    ASSERT_NE(FramesUntil(screen, VisibilityState::NotVisible), -1);
    const std::string hidden = label->Text();
    int refreshes = 0;
    // The counter is attached only after the screen is hidden, so refreshes during hiding do not
    // count. Going back to the Xbox pad matters too: a label that still listened would swap its
    // PlayStation glyph.
    prompt->onLabelDidRefresh.Add([&refreshes](LabelHelper&) { ++refreshes; });
    player->input->SetInputDevice(xbox);
    Step();
    EXPECT_EQ(refreshes, 0) << "a hidden label stops listening";
    EXPECT_EQ(label->Text(), hidden);
}

TEST_F(ButtonPromptTest, APromptShownOnlyWhenSelectedFollowsTheHighlight) {
    player->input->SetInputDevice(input->AddGamepad(ControllerFamily::XInput, "Pad"));
    RecordingScreen& screen = ShowPrompt("{0} Play", true);
    Korvo::Input::KorvoEventSystem& eventSystem = *player->input->eventSystem;
    // The screen's firstSelectedButton puts the selection on button 0 as it opens, so the glyph is
    // there from the start.
    ASSERT_EQ(eventSystem.CurrentSelectedGameObject(), &ButtonOf(screen, 0).GetGameObject());
    EXPECT_TRUE(prompt->isParentButtonSelected());
    EXPECT_EQ(label->Text(), "<sprite name=Xbox_A> Play");

    eventSystem.SetSelectedGameObject(&ButtonOf(screen, 1).GetGameObject());
    Step(); // the selection notice comes the frame after
    EXPECT_FALSE(prompt->isParentButtonSelected());
    EXPECT_EQ(label->Text(), " Play");

    eventSystem.SetSelectedGameObject(&ButtonOf(screen, 0).GetGameObject());
    Step();
    EXPECT_EQ(label->Text(), "<sprite name=Xbox_A> Play");

    ButtonOf(screen, 0).SetInteractable(false);
    // Refreshes by hand, so the test makes no claim that changing interactability updates the
    // label by itself.
    prompt->Refresh();
    EXPECT_EQ(label->Text(), " Play") << "no glyph for a button that cannot be pressed";
}

TEST_F(ButtonPromptTest, InArabicTheTokenIsFoundInTheReversedText) {
    Localisation::GetOverridenCurrentSystemLanguage = [] { return Language::Arabic; };
    player->input->SetInputDevice(input->AddGamepad(ControllerFamily::XInput, "Pad"));
    ShowPrompt("اضغط {0} للبدء");
    // Builds the expected text in the same order as the label: letters are shaped first, then the
    // whole string is reversed, which turns {0} into }0{. The sprite tag goes in last and stays in
    // reading order, since a reversed tag would no longer be markup.
    const std::string reversed = Engine::ReverseCodeUnits(Engine::ArabicShaping::ToPresentationForms("اضغط {0} للبدء"));
    const std::string token = Engine::ReverseCodeUnits("{0}");
    const std::size_t at = reversed.find(token);
    ASSERT_NE(at, std::string::npos);
    std::string expected = reversed;
    expected.replace(at, token.size(), "<sprite name=Xbox_A>");
    EXPECT_EQ(label->Text(), expected);
    EXPECT_TRUE(label->RightToLeft());
}

} // namespace
