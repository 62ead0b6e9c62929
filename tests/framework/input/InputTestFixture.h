#pragma once
// The platform, player and input systems booted over a fresh runtime (desktop profile unless a
// test selects the Android one first), with the headless input driver for scripted devices.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "framework/input/InputSystem.h"
#include "framework/players/PlayerInput.h"
#include "tests/framework/players/PlayersTestFixture.h"

namespace InputTests {

class InputFixture : public PlayersTests::PlayersFixture {
protected:
    // Boots the registry (with the input system, and with `extra` registered first) and returns
    // the input system.
    Korvo::Input::InputSystem& StartInput() {
        RegisterSystem<Korvo::Input::InputSystem>("Korvo.Input.InputSystem");
        players = &StartPlayers();
        input = std::make_unique<Engine::HeadlessInput>();
        return *Korvo::Systems::Get<Korvo::Input::InputSystem>();
    }

    Korvo::Players::PlayerSystem* players = nullptr;
    std::unique_ptr<Engine::HeadlessInput> input;
};

} // namespace InputTests
