#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/util/OrientToFaceObject.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Korvo::OrientToFaceObject;

namespace {

constexpr float Tolerance = 1e-4f;
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

// The forward and up axes of an object at `position` that looks at `target` with world up, then
// turns by `yaw` degrees about its own up and `pitch` degrees about its own right (one of them 0).
struct Axes {
    Vector3 forward;
    Vector3 up;
};
Axes ExpectedAxes(Vector3 position, Vector3 target, float pitch, float yaw) {
    const Vector3 forward = (target - position).Normalized();
    const Vector3 right = Vector3::Cross(Vector3::Up(), forward).Normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    const float p = pitch * DegreesToRadians;
    const float y = yaw * DegreesToRadians;
    // A positive yaw takes forward towards right; a positive pitch takes forward towards down.
    const Vector3 yawed = forward * std::cos(y) + right * std::sin(y);
    return Axes{yawed * std::cos(p) - up * std::sin(p), up * std::cos(p) + yawed * std::sin(p)};
}

class OrientToFaceObjectTest : public ::testing::Test {
protected:
    OrientToFaceObjectTest() { Engine::SceneManager::CreateScene("Test"); }

    static Transform& CreateAt(const char* name, Vector3 position) {
        Transform& transform = GameObject::Create(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    Engine::Runtime runtime;
};

TEST_F(OrientToFaceObjectTest, FacesTheTargetThenTurnsByTheOffsetInItsOwnAxes) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 target;
        float pitch;
        float yaw;
        bool underTurnedParent;
    };
    const std::vector<Case> cases = {
        {"straight ahead", {0, 0, 0}, {0, 0, 5}, 0, 0, false},
        {"up and to the side", {1, 2, 3}, {4, 6, 3}, 0, 0, false},
        {"behind and below", {0, 0, 0}, {-2, -1, -3}, 0, 0, false},
        {"yaw offset", {0, 0, 0}, {5, 5, 0}, 0, 90, false},
        {"pitch offset", {0, 0, 0}, {-2, 1, 3}, 45, 0, false},
        {"under a turned parent", {10, 0, 2}, {0, 3, 0}, 0, -30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& target = CreateAt("Target", c.target);
        Transform* self = nullptr;
        if (c.underTurnedParent) {
            Transform& parent = CreateAt("Parent", {3, 1, 0});
            parent.SetEulerAngles({20, 90, 30});
            self = &GameObject::Create("Self", parent).GetTransform();
            self->SetPosition(c.position);
        } else {
            self = &CreateAt("Self", c.position);
        }
        OrientToFaceObject& orient = self->GetGameObject().AddComponent<OrientToFaceObject>();
        orient.objectToFace = target;
        orient.rotationOffset = {c.pitch, c.yaw, 0};

        runtime.Step(1.0f / 60);

        const Axes expected = ExpectedAxes(self->Position(), target.Position(), c.pitch, c.yaw);
        ExpectNear(self->Forward(), expected.forward);
        ExpectNear(self->Up(), expected.up);
        Engine::Object::Destroy(&self->Root().GetGameObject());
        Engine::Object::Destroy(&target.GetGameObject());
        runtime.Step(1.0f / 60);
    }
}

TEST_F(OrientToFaceObjectTest, LeavesTheRotationAloneWithoutATargetOrWhileDisabled) {
    struct Case {
        const char* name;
        std::function<void(OrientToFaceObject&)> arrange;
    };
    const std::vector<Case> cases = {
        {"no target", [](OrientToFaceObject&) {}},
        {"target destroyed",
         [this](OrientToFaceObject& orient) {
             GameObject& target = GameObject::Create("Target");
             target.GetTransform().SetPosition({0, 5, 5});
             orient.objectToFace = target.GetTransform();
             Engine::Object::Destroy(&target);
             runtime.Step(1.0f / 60); // the target goes at the end of this frame
         }},
        {"disabled",
         [](OrientToFaceObject& orient) {
             orient.objectToFace = CreateAt("Target", {0, 5, 5});
             orient.SetEnabled(false);
         }},
    };
    const Quaternion initial = Quaternion::Euler(10, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& self = CreateAt("Self", {1, 1, 1});
        OrientToFaceObject& orient = self.GetGameObject().AddComponent<OrientToFaceObject>();
        orient.rotationOffset = {0, 45, 0};
        c.arrange(orient);
        self.SetRotation(initial);

        runtime.Step(1.0f / 60);
        runtime.Step(1.0f / 60);

        EXPECT_LT(Quaternion::Angle(self.Rotation(), initial), 1e-2f);
    }
}

TEST_F(OrientToFaceObjectTest, OrientAllInSceneTurnsEveryOneInTheOpenScenesAtOnce) {
    Transform& target = CreateAt("Target", {4, 3, -2});
    std::vector<Transform*> oriented;
    const auto add = [&](GameObject& object) -> OrientToFaceObject& {
        OrientToFaceObject& orient = object.AddComponent<OrientToFaceObject>();
        orient.objectToFace = target;
        orient.rotationOffset = {0, 90, 0};
        oriented.push_back(&object.GetTransform());
        return orient;
    };
    add(GameObject::Create("Active"));
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.SetActive(false);
    add(inactive);
    add(GameObject::Create("UnderInactive", inactive.GetTransform()));
    add(GameObject::Create("Disabled")).SetEnabled(false);
    add(GameObject::Create("Other", Engine::SceneManager::CreateScene("Other")));
    add(GameObject::Create("Kept", Engine::SceneManager::PersistentScene()));
    for (std::size_t i = 0; i < oriented.size(); ++i) {
        oriented[i]->SetPosition({static_cast<float>(i), 0, 1});
    }

    OrientToFaceObject::OrientAllInScene();

    for (const Transform* self : oriented) {
        SCOPED_TRACE(self->GetGameObject().Name());
        ExpectNear(self->Forward(), ExpectedAxes(self->Position(), target.Position(), 0, 90).forward);
    }
}


TEST_F(OrientToFaceObjectTest, OnAStaticObjectDisablesItselfAndNeverTurns) {
    Transform& target = CreateAt("Target", {0, 5, 5});
    GameObject& self = GameObject::Create("Self");
    self.SetActive(false);
    self.SetStatic(true);
    OrientToFaceObject& orient = self.AddComponent<OrientToFaceObject>();
    orient.objectToFace = target;
    const Quaternion initial = Quaternion::Euler(10, 20, 30);
    self.GetTransform().SetRotation(initial);

    self.SetActive(true);
    runtime.Step(1.0f / 60);

    EXPECT_FALSE(orient.IsEnabled());
    EXPECT_LT(Quaternion::Angle(self.GetTransform().Rotation(), initial), 1e-2f);
}

} // namespace
