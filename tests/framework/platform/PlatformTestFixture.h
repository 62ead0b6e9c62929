#pragma once
// A fresh runtime and system registry holding the platform system, with the desktop profile,
// an empty display and the online services not started, restored after the test. Tests that need
// the Android profile select it with UseArgs({"--platform", "android"}) before they construct a
// module.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "framework/platform/Display.h"
#include "framework/platform/OnlineServices.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/platform/PlatformSystem.h"
#include "tests/framework/core/SystemsTestFixture.h"

namespace PlatformTests {

class PlatformFixture : public SystemsTestFixture {
protected:
    PlatformFixture() : savedArgs(Engine::Application::CommandLineArgs()) {
        UseArgs({});
        Korvo::Display::Main() = Korvo::Display{};
        Korvo::OnlineServices::ResetForTests();
    }

    ~PlatformFixture() override {
        Engine::Application::SetCommandLineArgs(savedArgs);
        Korvo::PlatformProfile::SelectFromCommandLine();
        Korvo::Display::Main() = Korvo::Display{};
        Korvo::OnlineServices::ResetForTests();
    }

    // Sets the arguments after the program name and selects the profile they name.
    static void UseArgs(std::vector<std::string> args) {
        args.insert(args.begin(), "zemlo");
        Engine::Application::SetCommandLineArgs(std::move(args));
        Korvo::PlatformProfile::SelectFromCommandLine();
    }

    // Boots the registry with the platform system and returns it.
    Korvo::PlatformSystem& StartPlatform() {
        RegisterSystem<Korvo::PlatformSystem>("Korvo.PlatformSystem");
        StartRegistry();
        Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
        if (platform == nullptr) {
            throw std::logic_error("the platform system was not created");
        }
        return *platform;
    }

private:
    std::vector<std::string> savedArgs;
};

} // namespace PlatformTests
