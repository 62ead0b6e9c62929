/*
 * Checks which clips a ButtonSFX component starts when its button is selected, submitted, hovered
 * or released. The fixture keeps three configs with differently named clips, so the list of
 * started clip names tells which trigger fired. ShowButtons hangs the same three on both buttons
 * of a screen and waits until it is shown. The tests then act through the event system and the
 * gamepad, or call the pointer handlers directly, and read the outcome with TakeStartedSounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/ButtonSFX.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Korvo::UI::ButtonSFX;
using Strings = std::vector<std::string>;

// Wraps one tone in a config. The clip name doubles as the text the tests expect from
// TakeStartedSounds, so it must differ between sounds.
std::unique_ptr<Korvo::Audio::SFXConfig> Sound(const std::string& clip) {
    auto sound = std::make_unique<Korvo::Audio::SFXConfig>();
    sound->clips.push_back(AudioTests::Tone(clip, 0.1f));
    return sound;
}

class ButtonSFXTest : public ScreenTestFixture {
protected:
    ButtonSFXTest() : ScreenTestFixture(true) {
        Korvo::Systems::Get<Korvo::Audio::SFXSystem>()->SetMasterVolume(1.0f);
        eventSystems->FallbackEventSystem()->SetInputDevice(pad);
    }

    // A shown screen of two game buttons with sounds, the first selected as it appears.
    RecordingScreen& ShowButtons() {
        RecordingScreen& screen = MakeScreen("Menu", {.states = {"Tests.StateA"}, .buttons = 2, .korvoButtons = true,
                                                      .addToButton = [this](Engine::GameObject& object) {
                                                          // The component gets raw pointers while the
                                                          // fixture's unique_ptrs keep ownership, so both
                                                          // buttons share the same three configs.
                                                          auto& sounds = object.AddComponent<ButtonSFX>();
                                                          sounds.onClickSFX = click.get();
                                                          sounds.onSelectSFX = select.get();
                                                          sounds.onHoverSFX = hover.get();
                                                      }});
        // Has to be set before the state change, because the highlight is given while the screen
        // appears.
        screen.firstSelectedButton = &ButtonOf(screen, 0);
        states->ChangeState<StateA>();
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
        Step();
        return screen;
    }

    void PressSouth() {
        input->Press(pad, "buttonSouth");
        Step();
        input->Release(pad, "buttonSouth");
        Step();
    }

    Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput, "Pad");
    std::unique_ptr<Korvo::Audio::SFXConfig> click = Sound("Click");
    std::unique_ptr<Korvo::Audio::SFXConfig> select = Sound("Select");
    std::unique_ptr<Korvo::Audio::SFXConfig> hover = Sound("Hover");
};

TEST_F(ButtonSFXTest, TheSelectionMadeAsTheScreenAppearsIsSilentAndLaterSelectionsAndSubmitsSound) {
    RecordingScreen& screen = ShowButtons();
    ASSERT_EQ(eventSystems->FallbackEventSystem()->CurrentSelectedGameObject(), &ButtonOf(screen, 0).GetGameObject());
    EXPECT_EQ(TakeStartedSounds(), Strings{});

    // The selection now changes after the appearance is over, so it is heard. The list holds just
    // "Select" here and just "Click" further down because reading it also empties it.
    eventSystems->FallbackEventSystem()->SetSelectedGameObject(&ButtonOf(screen, 1).GetGameObject());
    ASSERT_EQ(eventSystems->FallbackEventSystem()->CurrentSelectedGameObject(), &ButtonOf(screen, 1).GetGameObject());
    EXPECT_EQ(TakeStartedSounds(), Strings{"Select"});

    PressSouth();
    EXPECT_EQ(TakeStartedSounds(), Strings{"Click"});
}

TEST_F(ButtonSFXTest, PointerHoverAndReleaseSoundOnlyWhileTheButtonIsInteractable) {
    RecordingScreen& screen = ShowButtons();
    Engine::Button& button = ButtonOf(screen, 1);
    auto& sounds = *button.GetGameObject().GetComponent<ButtonSFX>();
    struct Case {
        bool interactable;
        Strings heard;
    };
    // The disabled case comes second on the same component, so its empty list shows that the
    // handlers look at the button's present state and not at the one it was shown with.
    const Case cases[] = {{true, {"Hover", "Click"}}, {false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interactable);
        button.SetInteractable(c.interactable);
        Engine::PointerEventData pointer;
        sounds.OnPointerEnter(pointer);
        sounds.OnPointerUp(pointer);
        EXPECT_EQ(TakeStartedSounds(), c.heard);
    }
}

TEST_F(ButtonSFXTest, AButtonWithoutSoundsOrWithoutASelectableIsSilent) {
    RecordingScreen& screen = ShowButtons();
    auto& sounds = *ButtonOf(screen, 0).GetGameObject().GetComponent<ButtonSFX>();
    // A null config means silence, not an error. The select sound can stay, since the two pointer
    // handlers below play the hover and click sounds.
    sounds.onClickSFX = nullptr;
    sounds.onHoverSFX = nullptr;
    Engine::PointerEventData pointer;
    sounds.OnPointerEnter(pointer);
    sounds.OnPointerUp(pointer);

    Engine::GameObject& loose = Engine::GameObject::CreateUI("Loose", screen.GetGameObject().GetTransform());
    auto& orphan = loose.AddComponent<ButtonSFX>();
    // With a click sound in place, the silence comes from the missing Selectable and not from a
    // missing config.
    orphan.onClickSFX = click.get();
    orphan.OnPointerUp(pointer);
    EXPECT_EQ(TakeStartedSounds(), Strings{});
}

} // namespace
