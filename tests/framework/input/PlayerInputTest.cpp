#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/platform/OsUserName.h"
#include "framework/platform/SignIn.h"
#include "framework/players/PlayerSystem.h"
#include "tests/framework/input/InputTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::Players::Player;
using Korvo::Players::PlayerInput;

class PlayerInputTest : public InputTests::InputFixture {
protected:
    ~PlayerInputTest() override {
        PlayerInput::IsDeviceHotswappingActive = true;
        PlayerInput::OnAnyPlayerInputDeviceChanged.Remove(anyPlayerToken);
    }

    void Listen() {
        anyPlayerToken = PlayerInput::OnAnyPlayerInputDeviceChanged.Add([this](Player& player, const InputDevicePtr& device) {
            changes.push_back(std::to_string(player.localPlayerIndex) + ":" + (device ? device->DisplayName() : "none"));
        });
    }

    Engine::EventToken anyPlayerToken;
    std::vector<std::string> changes;
};

TEST_F(PlayerInputTest, TheFirstPressBindsAndOnePlayerHotSwapsToTheNextDeviceUsed) {
    StartInput();
    Listen();
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    const InputDevicePtr touch = input->AddTouchscreen();
    input->Press(pad, "buttonSouth");
    Step();
    input->Tap(touch, {5, 5});
    Step();
    EXPECT_EQ(player->input->GetInputDevice(), touch);
    EXPECT_EQ(changes, (std::vector<std::string>{"0:Pad", "0:Touchscreen"}));
}

TEST_F(PlayerInputTest, WithHotSwappingOffAnotherDeviceKeepsTheFirstBinding) {
    StartInput();
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    PlayerInput::IsDeviceHotswappingActive = false;
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    const InputDevicePtr keyboard = input->AddKeyboard();
    input->Press(pad, "buttonSouth");
    Step();
    input->Press(keyboard, "space");
    Step();
    EXPECT_EQ(player->input->GetInputDevice(), pad);
}

TEST_F(PlayerInputTest, TwoControllersBindToTwoPlayersAndNeverMove) {
    StartInput();
    Listen();
    const std::shared_ptr<Player> first = players->AddNewPlayer();
    const std::shared_ptr<Player> second = players->AddNewPlayer();
    const InputDevicePtr padA = input->AddGamepad(ControllerFamily::XInput, "A");
    const InputDevicePtr padB = input->AddGamepad(ControllerFamily::DualShock, "B");
    input->Press(padA, "buttonSouth");
    Step();
    input->Press(padB, "buttonSouth");
    Step();
    input->Press(padA, "buttonNorth");
    Step();
    EXPECT_EQ(first->input->GetInputDevice(), padA);
    EXPECT_EQ(second->input->GetInputDevice(), padB);
    // Each press: the players in order, the first binding it; later presses move nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0:A", "1:B"}));
    EXPECT_EQ(players->FindPlayerWithInputDevice(padB), second);
}

TEST_F(PlayerInputTest, BindingTheSameDeviceTwiceNotifiesOnceAndOnlyTheBoundDevicesDisconnectUnbinds) {
    StartInput();
    Listen();
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    const InputDevicePtr other = input->AddGamepad(ControllerFamily::XInput, "Other");
    player->input->SetInputDevice(pad);
    player->input->SetInputDevice(pad);
    input->Disconnect(other);
    EXPECT_TRUE(player->input->HasInputDevice());
    input->Disconnect(pad);
    EXPECT_FALSE(player->input->HasInputDevice());
    // Unbinding announces none even when nothing was bound.
    player->input->ClearInputDevice();
    EXPECT_EQ(changes, (std::vector<std::string>{"0:Pad", "0:none", "0:none"}));
    EXPECT_THROW(player->input->SetInputDevice(nullptr), Engine::ArgumentNullError);
}

TEST_F(PlayerInputTest, AddingAPlayerForADeviceBindsItAndRefusesADeviceAlreadyHeld) {
    StartInput();
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::DualShock, "DualSense Wireless Controller");
    const std::shared_ptr<Player> player = players->AddNewPlayer(pad);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->input->GetInputDevice(), pad);
    EXPECT_EQ(player->platformAccountId.id, Korvo::OsUserName());
    try {
        players->AddNewPlayer(pad);
        FAIL() << "a second player for the same device";
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot add new player with inputDevice DualSense Wireless Controller, as that player already exists!");
    }
    EXPECT_EQ(players->FindPlayerWithInputDevice(input->AddKeyboard()), nullptr);
    try {
        players->FindPlayerWithInputDevice(nullptr);
        FAIL() << "a null device";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "inputDevice cannot be null!");
    }
}

TEST_F(PlayerInputTest, NoDeviceIsLinkedToAnAccount) {
    Korvo::PlatformSystem& platform = StartPlatform();
    EXPECT_FALSE(platform.signIn->GetPlatformAccountIdLinkedToInputDevice(Engine::InputDevice::MakeKeyboard()).IsValid());
}

} // namespace
