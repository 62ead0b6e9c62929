#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/util/ParticleExtensions.h"

namespace {

using Korvo::ParticleExtensions;

TEST(ParticleExtensionsTest, TheSwitchAndTheRateReachTheSystemsEmission) {
    Engine::Runtime runtime;
    Engine::SceneManager::CreateScene("Test");
    Engine::GameObject& object = Engine::GameObject::CreateUI("Fx");
    object.SetActive(false);
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    system.settings.randomSeed = 3;
    object.SetActive(true);

    ParticleExtensions::SetEmissionRate(system, 64);
    EXPECT_FLOAT_EQ(ParticleExtensions::GetEmissionRate(system), 64.0f);
    runtime.Step(0.25f);
    EXPECT_EQ(system.ParticleCount(), 16);

    ParticleExtensions::SetEmissionEnabled(system, false);
    EXPECT_FALSE(ParticleExtensions::IsEmissionEnabled(system));
    runtime.Step(0.25f);
    EXPECT_EQ(system.ParticleCount(), 16);
    ParticleExtensions::SetEmissionEnabled(system, true);
    runtime.Step(0.25f);
    EXPECT_EQ(system.ParticleCount(), 32);
}

} // namespace
