/*
 * Boots the quality framework at a chosen level and checks which content the disablers leave on.
 * The tests start through StartAt, which writes one level into four settings fields before the
 * boot, then build small object trees and attach disablers to them. What a disabler did is read
 * back from the content itself: enabled flags, emission flags, the object's active state or a
 * reference that went empty. The first two tests let a Step carry the work, while the object
 * disabler tests call OnLoaded or Refresh directly, so that their fields can be filled in before
 * the decision is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/language/Localisation.h"
#include "framework/quality/ComponentDisabler.h"
#include "framework/quality/MeshRendererDisabler.h"
#include "framework/quality/ObjectDisabler.h"
#include "framework/quality/ParticleSystemDisabler.h"
#include "tests/framework/quality/QualityTestFixture.h"

namespace QualityTests {
namespace {

using Korvo::Quality::ObjectDisabler;
using Level = Korvo::Quality::QualitySettings::QualityLevel;

class DisablersTest : public QualityFixture {
protected:
    // Starts afresh with every level of the settings at `level`.
    void StartAt(Level level, int run) {
        // The folder and the settings file have to be in place before Start, which boots with
        // them. The run number keeps the folders apart: run 0 uses content-0, run 1 content-1, so
        // no run finds the settings of another.
        Restart();
        UseContentRoot("content-" + std::to_string(run));
        const std::string value = std::to_string(static_cast<int>(level));
        WriteSettings(R"("lightQualityLevel": )" + value + R"(, "particleQualityLevel": )" + value +
                      R"(, "meshRendererQualityLevel": )" + value + R"(, "objectQualityLevel": )" + value);
        Start();
    }
};

// No quality is set on the disablers here, so the expectations also pin their default threshold:
// off at Low, on at Medium and High.
TEST_F(DisablersTest, EachKindSwitchesItsContentByItsLevel) {
    int run = 0;
    for (const Level level : {Level::Low, Level::Medium, Level::High}) {
        SCOPED_TRACE(static_cast<int>(level));
        StartAt(level, run++);
        const bool on = level >= Level::Medium;

        // The target sits on an object of its own, outside the disabler's tree, so only the list
        // can lead the disabler to it.
        Engine::GameObject& owner = Engine::GameObject::Create("Components");
        auto& component = owner.AddComponent<Korvo::Quality::ComponentDisabler>();
        auto& target = Engine::GameObject::Create("Target").AddComponent<Engine::MeshRenderer>();
        component.componentsToDisable = {&target};

        // One renderer is on the disabler's own object and one on a child, both made before the
        // disabler is added, so the check covers the object itself and what lies below it.
        Engine::GameObject& meshes = Engine::GameObject::Create("Meshes");
        auto& own = meshes.AddComponent<Engine::MeshRenderer>();
        auto& below = Engine::GameObject::Create("Below", meshes.GetTransform()).AddComponent<Engine::MeshRenderer>();
        meshes.AddComponent<Korvo::Quality::MeshRendererDisabler>();

        Engine::GameObject& effects = Engine::GameObject::Create("Effects");
        auto& system = effects.AddComponent<Engine::ParticleSystem>();
        effects.AddComponent<Korvo::Quality::ParticleSystemDisabler>();

        Step();
        EXPECT_EQ(target.IsEnabled(), on);
        EXPECT_EQ(own.IsEnabled(), on);
        EXPECT_EQ(below.IsEnabled(), on);
        EXPECT_EQ(system.settings.emissionEnabled, on);
    }
}

TEST_F(DisablersTest, AParticleDisablerTouchesOnlyWhatEmittedAndWhatNoOtherDisablerOwns) {
    StartAt(Level::Low, 0);
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    auto& emitting = Engine::GameObject::Create("Emitting", root.GetTransform()).AddComponent<Engine::ParticleSystem>();
    auto& silent = Engine::GameObject::Create("Silent", root.GetTransform()).AddComponent<Engine::ParticleSystem>();
    silent.settings.emissionEnabled = false;
    Engine::GameObject& owned = Engine::GameObject::Create("Owned", root.GetTransform());
    auto& ownedSystem = owned.AddComponent<Engine::ParticleSystem>();
    auto& ownedDisabler = owned.AddComponent<Korvo::Quality::ParticleSystemDisabler>();
    ownedDisabler.quality = Level::Low; // on at the Low level
    // Added last, when the three systems exist and the silent one is already off, so it meets each
    // in its intended starting state.
    root.AddComponent<Korvo::Quality::ParticleSystemDisabler>();
    Step();
    EXPECT_FALSE(emitting.settings.emissionEnabled);
    EXPECT_TRUE(ownedSystem.settings.emissionEnabled) << "owned by its own disabler";

    // Switched back on by a later change, the silent one stays silent.
    silent.settings.emissionEnabled = false;
    // The settings stay at Low; it is the threshold that drops to Low, which makes the current
    // level sufficient. Since no settings change announces this, OnQualityChanged is called by
    // hand.
    for (auto* disabler : root.GetComponentsInChildren<Korvo::Quality::ParticleSystemDisabler>()) {
        disabler->quality = Level::Low;
        disabler->OnQualityChanged();
    }
    EXPECT_TRUE(emitting.settings.emissionEnabled);
    EXPECT_FALSE(silent.settings.emissionEnabled);
}

TEST_F(DisablersTest, TheObjectDisablerDecidesByPlatformThenLanguageThenQuality) {
    struct Case {
        std::vector<std::string> args;
        Korvo::PlatformType platforms;
        bool byLanguage;
        bool byQuality;
        bool disabled;
    };
    // A mask with just the bit of the language in use, so the language row matches on a machine of
    // any language. A language numbered 3, for example, gives 1 << 3 = 8.
    const Korvo::Language::LanguageBitmask current = static_cast<Korvo::Language::LanguageBitmask>(
        1 << static_cast<int>(Korvo::Language::Localisation::CurrentSystemLanguage()));
    const std::vector<Case> cases = {
        // On Android a platform set holding Android disables it whatever the rest says.
        {{"--platform", "android"}, Korvo::PlatformType::Android | Korvo::PlatformType::Linux, false, false, true},
        {{}, Korvo::PlatformType::Android, false, false, false},
        {{}, Korvo::PlatformType::Linux, false, false, true},
        {{}, Korvo::PlatformType::None, true, false, true},
        // Settings at Low: below the Medium threshold.
        {{}, Korvo::PlatformType::None, false, true, true},
        {{}, Korvo::PlatformType::None, false, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Passed for the rows with no arguments too, which takes back the android platform of row
        // 0 before the next boot.
        UseArgs(c.args);
        StartAt(Level::Low, static_cast<int>(i));
        Engine::GameObject& object = Engine::GameObject::Create("Object");
        auto& disabler = object.AddComponent<ObjectDisabler>();
        // The fields are set after the component is added, so OnLoaded is called only once they
        // hold the row's values.
        disabler.platforms = c.platforms;
        disabler.disableBasedOnLanguage = c.byLanguage;
        disabler.languages = c.byLanguage ? current : Korvo::Language::LanguageBitmask::None;
        disabler.disableBasedOnQuality = c.byQuality;
        disabler.OnLoaded();
        EXPECT_EQ(disabler.IsDisabled(), c.disabled);
        EXPECT_EQ(object.ActiveSelf(), !c.disabled);
    }
}

TEST_F(DisablersTest, TheObjectDisablerCanDestroyAndRejectsAnUnknownBehaviour) {
    StartAt(Level::Low, 0);
    Engine::GameObject& object = Engine::GameObject::Create("Object");
    auto& disabler = object.AddComponent<ObjectDisabler>();
    // Turns false once the object is destroyed, where the plain reference would be left dangling
    // and could not be tested.
    const Engine::Ref<Engine::GameObject> ref = &object;
    disabler.disableBasedOnQuality = true;
    // A value with no enumerator. The settings are at Low with the quality check on, so Refresh
    // has to act and reaches the unknown behaviour; the message carries the number 7.
    disabler.behaviour = static_cast<ObjectDisabler::BehaviourType>(7);
    try {
        disabler.Refresh();
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Uncaught Exception: 7");
    }
    // The failed Refresh left the object alive, so the same disabler can be used again. The
    // reference is read only after a Step, which gives the destruction time to complete.
    disabler.behaviour = ObjectDisabler::BehaviourType::Destroy;
    disabler.OnLoaded();
    Step();
    EXPECT_FALSE(ref) << "destroyed below the quality";
}

} // namespace
} // namespace QualityTests
