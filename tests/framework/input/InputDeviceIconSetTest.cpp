#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteSheet.h"
#include "framework/input/InputDeviceIconSet.h"
#include "framework/input/InputDeviceIconSetLibrary.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace {

using Korvo::Input::InputDeviceIconSet;
using Korvo::Input::InputDeviceIconSetLibrary;
using Korvo::Input::InputSystem;
using ControlType = InputSystem::ControlType;
using DeviceType = InputSystem::DeviceType;

std::shared_ptr<InputDeviceIconSet> Set(DeviceType style, Korvo::PlatformType platforms, const std::string& south) {
    auto set = std::make_shared<InputDeviceIconSet>();
    set->deviceStyles = {style};
    set->restrictToPlatforms = platforms;
    set->controlProperties.emplace_back(set.get(), ControlType::FaceButtonSouth, south);
    return set;
}

class InputDeviceIconSetTest : public PlatformTests::PlatformFixture {};

TEST_F(InputDeviceIconSetTest, AControlShowsItsGlyphTagAndAMissingOneAnEmptyName) {
    InputDeviceIconSet set;
    set.controlProperties.emplace_back(&set, ControlType::FaceButtonEast, "PS_Circle");
    set.controlProperties.emplace_back(&set, ControlType::FaceButtonEast, "Second");
    EXPECT_EQ(set.GetStringCode(ControlType::FaceButtonEast), "<sprite name=PS_Circle>");
    EXPECT_EQ(set.GetStringCode(ControlType::Start), "<sprite name=>");
}

TEST_F(InputDeviceIconSetTest, ASetRestrictedToAndroidIsChosenOnlyOnAndroid) {
    InputDeviceIconSetLibrary library;
    library.iconSettings = {Set(DeviceType::Xbox, Korvo::PlatformType::None, "Xbox_A"),
                            Set(DeviceType::PlayStation, Korvo::PlatformType::None, "Everywhere"),
                            Set(DeviceType::PlayStation, Korvo::PlatformType::Android, "Phone")};
    auto south = [&](DeviceType style) {
        const InputDeviceIconSet* set = library.GetDisplayIconsForDeviceType(style);
        return set ? set->GetStringCode(ControlType::FaceButtonSouth) : std::string("none");
    };
    EXPECT_EQ(south(DeviceType::PlayStation), "<sprite name=Everywhere>");
    EXPECT_EQ(south(DeviceType::Xbox), "<sprite name=Xbox_A>");
    EXPECT_EQ(south(DeviceType::SwitchFullKey), "none");
    UseArgs({"--platform", "android"});
    EXPECT_EQ(south(DeviceType::PlayStation), "<sprite name=Phone>");
}

TEST_F(InputDeviceIconSetTest, TheGamesSetsNameGlyphsOfTheirSheetForEveryControl) {
    const std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    InputDeviceIconSetLibrary::RegisterTypes(runtime->Types());
    const std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::Load("Libraries/InputDeviceIconSetLibrary");
    Engine::Application::SetContentRoot(previousRoot);
    const auto* library = dynamic_cast<const InputDeviceIconSetLibrary*>(asset.get());
    ASSERT_NE(library, nullptr);
    const auto sheet = Engine::SpriteSheet::Load(std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "SpriteSheets" / "InputPrompts.json");
    for (DeviceType style : {DeviceType::Xbox, DeviceType::PlayStation}) {
        const InputDeviceIconSet* set = library->GetDisplayIconsForDeviceType(style);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->spriteAsset, "InputPrompts");
        for (int control = 0; control <= static_cast<int>(ControlType::RightTrigger); ++control) {
            const std::string tag = set->GetStringCode(static_cast<ControlType>(control));
            const std::string name = tag.substr(13, tag.size() - 14);
            EXPECT_NE(sheet->Find(name), nullptr) << "style " << static_cast<int>(style) << ", control " << control << ": " << tag;
        }
        for (const auto& properties : set->controlProperties) {
            EXPECT_EQ(properties.parent, set);
        }
    }
    // The keyboard's set answers for the style of no controller, with the UI's keys.
    const InputDeviceIconSet* keys = library->GetDisplayIconsForDeviceType(DeviceType::Unknown);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->GetStringCode(ControlType::FaceButtonSouth), "<sprite name=Key_Space>");
}

} // namespace
