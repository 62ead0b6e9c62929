#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/UIInputModule.h"
#include "framework/input/EventSystemSystem.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/players/PlayerSystem.h"
#include "tests/framework/input/InputTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::Input::EventSystemSystem;
using Korvo::Input::KorvoEventSystem;
using Korvo::Players::Player;

class EventSystemSystemTest : public InputTests::InputFixture {
protected:
    EventSystemSystem& Start() {
        RegisterSystem<EventSystemSystem>("Korvo.Input.EventSystemSystem");
        StartInput();
        return *Korvo::Systems::Get<EventSystemSystem>();
    }

    // "new / previous" for each device notice of `eventSystem`.
    void Listen(KorvoEventSystem& eventSystem) {
        eventSystem.onDeviceChanged.Add([this](KorvoEventSystem&, const InputDevicePtr& now, const InputDevicePtr& before) {
            deviceChanges.push_back((now ? now->DisplayName() : "none") + " / " + (before ? before->DisplayName() : "none"));
        });
    }

    ~EventSystemSystemTest() override { Korvo::Players::PlayerInput::IsDeviceHotswappingActive = true; }

    std::vector<std::string> deviceChanges;
};

TEST_F(EventSystemSystemTest, WithoutPlayersTheFallbackRunsAndAnswersEveryLookup) {
    EventSystemSystem& system = Start();
    KorvoEventSystem* fallback = system.FallbackEventSystem();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetGameObject().Name(), "EventSystem_Fallback");
    EXPECT_EQ(system.Container()->Name(), "EventSystems");
    EXPECT_EQ(fallback->GetTransform().Parent(), &system.Container()->GetTransform());
    EXPECT_FALSE(fallback->IsPaused());
    const auto stranger = std::make_shared<Player>(Korvo::Players::PlatformAccountId{"stranger"}, 0, 0);
    EXPECT_EQ(system.GetEventSystemForPlayer(stranger), fallback);
    try {
        system.GetEventSystemForPlayer(nullptr);
        FAIL() << "a null player";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "player cannot be null");
    }
    EXPECT_THROW(system.CreateEventSystemForPlayer(nullptr), Engine::ArgumentNullError);
}

TEST_F(EventSystemSystemTest, TheFirstPlayerGetsANamedEventSystemAndPausesTheFallbackUntilItLeaves) {
    EventSystemSystem& system = Start();
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    KorvoEventSystem* own = system.GetEventSystemForPlayer(player);
    ASSERT_NE(own, system.FallbackEventSystem());
    EXPECT_EQ(own->GetGameObject().Name(), "EventSystem_" + player->platformAccountId.id);
    EXPECT_EQ(own->GetPlayer(), player);
    EXPECT_EQ(player->input->eventSystem.Get(), own);
    EXPECT_TRUE(system.FallbackEventSystem()->IsPaused());
    EXPECT_FALSE(system.FallbackEventSystem()->CurrentInputModule()->IsEnabled());
    EXPECT_EQ(KorvoEventSystem::AllEventSystems().size(), 2u);

    players->DestroyPlayer(player);
    EXPECT_FALSE(system.FallbackEventSystem()->IsPaused());
    Step();
    EXPECT_EQ(Engine::GameObject::Find("EventSystem_" + player->platformAccountId.id), nullptr);
    EXPECT_EQ(KorvoEventSystem::AllEventSystems().size(), 1u);
}

TEST_F(EventSystemSystemTest, TheEventSystemFollowsItsPlayersDeviceAndARepeatedDeviceIsNoChange) {
    EventSystemSystem& system = Start();
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    KorvoEventSystem& own = *system.GetEventSystemForPlayer(player);
    Listen(own);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::DualShock, "Pad");
    const InputDevicePtr touch = input->AddTouchscreen();
    input->Press(pad, "buttonSouth");
    Step();
    EXPECT_EQ(own.GetInputDevice(), pad);
    // Restricted to the pad and the pointer devices the desktop has (no mouse is plugged in).
    const auto& devices = own.ActionMap()->Devices();
    ASSERT_TRUE(devices.has_value());
    EXPECT_EQ(*devices, (std::vector<InputDevicePtr>{pad, touch}));
    own.SetInputDevice(pad);
    own.SetInputDevice(input->AddMouse()); // not a supported device
    input->Disconnect(pad);
    EXPECT_EQ(own.GetInputDevice(), nullptr);
    EXPECT_FALSE(own.ActionMap()->Devices().has_value());
    EXPECT_EQ(deviceChanges, (std::vector<std::string>{"Pad / none", "none / Pad"}));
    try {
        own.SetInputDevice(nullptr);
        FAIL() << "a null device";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "newInputDevice cannot be null!");
    }
}

TEST_F(EventSystemSystemTest, ATapMovesAControllerBoundEventSystemToTheTouchScreen) {
    EventSystemSystem& system = Start();
    Korvo::Players::PlayerInput::IsDeviceHotswappingActive = false; // only the event system moves
    const std::shared_ptr<Player> player = players->AddNewPlayer();
    KorvoEventSystem& own = *system.GetEventSystemForPlayer(player);
    Listen(own);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    const InputDevicePtr touch = input->AddTouchscreen();
    input->Press(pad, "buttonSouth");
    Step();
    input->Tap(touch, {20, 20});
    Step();
    EXPECT_EQ(own.GetInputDevice(), touch);
    EXPECT_EQ(player->input->GetInputDevice(), pad);
    EXPECT_EQ(deviceChanges, (std::vector<std::string>{"Pad / none", "Touchscreen / Pad"}));
}

TEST_F(EventSystemSystemTest, PausingClearsTheSelectionForGood) {
    EventSystemSystem& system = Start();
    KorvoEventSystem& fallback = *system.FallbackEventSystem();
    Engine::GameObject& button = Engine::GameObject::Create("Button");
    fallback.SetFirstSelectedGameObject(&button);
    fallback.SetSelectedGameObject(&button);
    fallback.SetPaused(true);
    EXPECT_EQ(fallback.CurrentSelectedGameObject(), nullptr);
    EXPECT_FALSE(fallback.sendNavigationEvents);
    fallback.SetPaused(false);
    EXPECT_EQ(fallback.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(fallback.FirstSelectedGameObject(), nullptr);
    EXPECT_TRUE(fallback.sendNavigationEvents);
    EXPECT_TRUE(fallback.CurrentInputModule()->IsEnabled());
}

TEST_F(EventSystemSystemTest, TheSelectionNoticeFiresOncePerChangeTheFrameAfter) {
    EventSystemSystem& system = Start();
    KorvoEventSystem& fallback = *system.FallbackEventSystem();
    std::vector<std::string> notices;
    fallback.onSelectedObjectDidChange.Add(
        [&](Engine::GameObject* selected) { notices.push_back(selected ? selected->Name() : "none"); });
    Engine::GameObject& a = Engine::GameObject::Create("A");
    Engine::GameObject& b = Engine::GameObject::Create("B");
    fallback.SetSelectedGameObject(&a);
    EXPECT_TRUE(notices.empty());
    Step();
    Step();
    fallback.SetSelectedGameObject(&b);
    fallback.SetSelectedGameObject(&a); // back before the frame: no change seen
    Step();
    fallback.SetSelectedGameObject(nullptr);
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"A", "none"}));
}

TEST_F(EventSystemSystemTest, TwoPlayersHaveTwoLiveEventSystems) {
    EventSystemSystem& system = Start();
    const std::shared_ptr<Player> first = players->AddNewPlayer(input->AddGamepad(ControllerFamily::XInput, "One"));
    const std::shared_ptr<Player> second = players->AddNewPlayer(Korvo::Players::PlatformAccountId{"guest"});
    const InputDevicePtr padTwo = input->AddGamepad(ControllerFamily::XInput, "Two");
    second->input->SetInputDevice(padTwo);
    KorvoEventSystem* one = system.GetEventSystemForPlayer(first);
    KorvoEventSystem* two = system.GetEventSystemForPlayer(second);
    ASSERT_NE(one, two);
    EXPECT_EQ(one->GetInputDevice(), first->input->GetInputDevice());
    EXPECT_EQ(two->GetInputDevice(), padTwo);
    EXPECT_FALSE(one->IsPaused());
    EXPECT_FALSE(two->IsPaused());
    EXPECT_EQ(two->GetGameObject().Name(), "EventSystem_guest");
}

} // namespace
