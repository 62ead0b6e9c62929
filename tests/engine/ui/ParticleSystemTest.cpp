#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"
#include "tests/engine/EngineTestFixture.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& MakeSystem(const std::string& name, Engine::Transform* parent = nullptr) {
        GameObject& object = parent ? GameObject::CreateUI(name, *parent) : GameObject::CreateUI(name);
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.settings.randomSeed = 7;
        system.settings.startLifetimeMin = system.settings.startLifetimeMax = 1;
        return system;
    }
};

TEST_F(ParticleSystemTest, ItEmitsAtItsRateAndInBurstsAndParticlesDieAtTheEndOfTheirLives) {
    ParticleSystem& system = MakeSystem("Fx");
    system.settings.rateOverTime = 32;
    system.settings.bursts = {{0, 10, 1, 0}, {0.5f, 5, 2, 0.125f}};
    system.settings.duration = 2;
    system.GetGameObject().SetActive(true); // plays on awake: the burst at 0 at once
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 10);
    Step(32); // half a second: 16 by rate and the first 5 of the second burst
    EXPECT_EQ(system.ParticleCount(), 10 + 16 + 5);
    Step(8); // and the burst's second cycle
    EXPECT_EQ(system.ParticleCount(), 10 + 20 + 10);
    Step(24); // one second: the first burst dies
    EXPECT_EQ(system.ParticleCount(), 32 + 10);
}

TEST_F(ParticleSystemTest, StoppingOrSwitchingEmissionOffEmitsNoMoreAndAFinishedSystemStops) {
    ParticleSystem& system = MakeSystem("Fx");
    system.settings.rateOverTime = 64;
    system.settings.looping = false;
    system.settings.duration = 0.5f;
    system.GetGameObject().SetActive(true);
    Step(16);
    EXPECT_EQ(system.ParticleCount(), 16);
    system.settings.emissionEnabled = false; // the switch
    Step(8);
    EXPECT_EQ(system.ParticleCount(), 16);
    EXPECT_FALSE(system.IsEmitting());
    system.settings.emissionEnabled = true;
    Step(16); // the cycle ends at 0.5 s, 8 frames on: no more after it
    EXPECT_EQ(system.ParticleCount(), 24);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    Step(64); // all die: it stops by itself
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.settings.looping = true;
    system.Play();
    Step(8);
    system.Stop();
    const int left = system.ParticleCount();
    EXPECT_GT(left, 0);
    Step(8);
    EXPECT_EQ(system.ParticleCount(), left);
    system.Stop(true, true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateRunsTheSystemAndItsChildrenForwardTheSameWayEachTime) {
    ParticleSystem& parent = MakeSystem("Fx");
    ParticleSystem& child = MakeSystem("Child", &parent.GetTransform());
    for (ParticleSystem* system : {&parent, &child}) {
        system->settings.playOnAwake = false;
        system->settings.rateOverTime = 20;
        system->settings.startLifetimeMin = 2;
        system->settings.startLifetimeMax = 3;
        system->settings.gravityY = -50;
    }
    child.settings.maxParticles = 10;
    parent.GetGameObject().SetActive(true);
    child.GetGameObject().SetActive(true);
    EXPECT_FALSE(parent.IsPlaying());

    parent.Simulate(30);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    const int count = parent.ParticleCount();
    EXPECT_GE(count, 40);
    EXPECT_LE(count, 60);
    EXPECT_EQ(child.ParticleCount(), 10); // held to its maximum
    const std::vector<Engine::UIVertex> first = parent.MeshFor({0, 0, 100, 100}).Vertices();

    parent.Simulate(30, false);
    EXPECT_EQ(parent.ParticleCount(), count);
    EXPECT_EQ(parent.MeshFor({0, 0, 100, 100}).Vertices().size(), first.size());
    EXPECT_EQ(parent.MeshFor({0, 0, 100, 100}).Vertices()[0].position, first[0].position);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachLife) {
    ParticleSystem& system = MakeSystem("Fx");
    system.settings.playOnAwake = false;
    system.settings.startSpeedMin = system.settings.startSpeedMax = 0;
    system.settings.startSizeMin = system.settings.startSizeMax = 20;
    system.settings.sizeOverLifetime = {{0, 1}, {1, 0}};
    system.settings.colorOverLifetime = {{0, 1, 1, 1, 1}, {1, 1, 0, 0, 0}};
    system.GetGameObject().SetActive(true);
    system.Emit(1);
    Step(32); // half its life
    const auto& vertices = system.MeshFor({0, 0, 10, 10}).Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_NEAR(vertices[2].position.x - vertices[0].position.x, 10.0f, 1e-3f);
    EXPECT_EQ(vertices[0].color, (Engine::Color32{255, 128, 128, 128}));
}

TEST_F(ParticleSystemTest, TheShippedEffectsReadAndBurst) {
    const std::filesystem::path effects = std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Effects";
    for (const char* name : {"AnswerSparkleBurst", "AnswerSparkleLoop", "AnswerTap", "PostGameConfetti"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(effects / (std::string(name) + ".json"));
        auto* effect = dynamic_cast<Engine::ParticleEffect*>(asset.get());
        ASSERT_NE(effect, nullptr);
        ParticleSystem& system = MakeSystem(name);
        system.effect = effect; // taken up when it wakes
        system.GetGameObject().SetActive(true);
        EXPECT_EQ(system.settings.maxParticles, effect->settings.maxParticles);
        system.Simulate(0.25f);
        EXPECT_GT(system.ParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, WithoutARectTransformItIsDrawnByTheCamerasThroughItsMeshRenderer) {
    Engine::NullRenderer renderer({320, 240});
    Engine::FrameRenderer frames(renderer);
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>();
    auto drawnTriangles = [&] {
        std::size_t drawn = 0;
        for (const auto& batch : renderer.Batches()) {
            drawn += batch.indices.size() / 3;
        }
        return drawn;
    };
    Step();
    const std::size_t background = drawnTriangles();

    GameObject& object = GameObject::Create("WorldFx");
    object.SetActive(false);
    auto& meshRenderer = object.AddComponent<Engine::MeshRenderer>();
    auto& system = object.AddComponent<ParticleSystem>();
    system.settings.randomSeed = 5;
    system.settings.rateOverTime = 0;
    system.settings.bursts = {{0, 6, 1, 0}};
    system.settings.startSpeedMin = system.settings.startSpeedMax = 1;
    system.settings.startSizeMin = system.settings.startSizeMax = 0.5f;
    system.settings.looping = false;
    object.SetActive(true);
    Step();

    EXPECT_TRUE(errors.empty()); // no complaint about a missing RectTransform
    ASSERT_NE(meshRenderer.GetMesh(), nullptr);
    EXPECT_EQ(meshRenderer.GetMesh()->Vertices().size(), 6u * 4u);
    EXPECT_EQ(meshRenderer.GetMesh()->Triangles().size(), 6u * 2u * 3u * 2u); // both windings
    EXPECT_EQ(drawnTriangles(), background + 6u * 2u); // the camera keeps the side that faces it

    Step(70); // their second of life is over
    EXPECT_TRUE(meshRenderer.GetMesh()->Vertices().empty());
}

TEST_F(ParticleSystemTest, CameraDrawnParticlesFaceTheirBillboardCamera) {
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    GameObject& object = GameObject::Create("WorldFx");
    object.SetActive(false);
    object.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 30)); // the local plane turned too
    auto& meshRenderer = object.AddComponent<Engine::MeshRenderer>();
    auto& system = object.AddComponent<ParticleSystem>();
    system.settings.randomSeed = 5;
    system.settings.rateOverTime = 0;
    system.settings.bursts = {{0, 3, 1, 0}};
    system.settings.startSpeedMin = system.settings.startSpeedMax = 1;
    system.settings.startSizeMin = system.settings.startSizeMax = 0.5f;
    system.settings.startRotationMin = 0;
    system.settings.startRotationMax = 90;
    system.settings.looping = false;
    object.SetActive(true);

    struct Case {
        const char* name;
        bool billboard;
        Engine::Quaternion cameraRotation;
    };
    const Case cases[] = {
        {"flat in the local plane", false, Engine::Quaternion::Euler(0, 90, 0)},
        {"facing a camera looking along +X", true, Engine::Quaternion::Euler(0, 90, 0)},
        {"facing a camera looking down", true, Engine::Quaternion::Euler(90, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cameraObject.GetTransform().SetRotation(c.cameraRotation);
        system.billboardCamera = c.billboard ? &camera : nullptr;
        Step();
        const auto& vertices = meshRenderer.GetMesh()->Vertices();
        ASSERT_EQ(vertices.size(), 3u * 4u);
        // The plane every quad lies in is at right angles to the camera's view (or the local Z).
        const Engine::Vector3 normal = c.billboard ? cameraObject.GetTransform().Forward()
                                                   : object.GetTransform().Rotation() * Engine::Vector3::Forward();
        const Engine::Matrix4x4 toWorld = object.GetTransform().LocalToWorldMatrix();
        for (std::size_t quad = 0; quad < 3; ++quad) {
            const Engine::Vector3 a = toWorld.MultiplyPoint3x4(vertices[quad * 4]);
            for (std::size_t k = 1; k < 4; ++k) {
                const Engine::Vector3 b = toWorld.MultiplyPoint3x4(vertices[quad * 4 + k]);
                EXPECT_NEAR(Engine::Vector3::Dot(b - a, normal), 0.0f, 1e-4f);
                EXPECT_GT((b - a).Magnitude(), 0.1f) << "a quad of real size";
            }
        }
    }
}

} // namespace
} // namespace EngineTests
