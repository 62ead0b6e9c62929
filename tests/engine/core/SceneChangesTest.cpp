#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::SceneChanges;

struct Change {
    const char* what;
    std::function<void()> apply;
};

// Every change to the hierarchy or a transform moves the count; setting what is already there
// does not, so that components that set their layout every frame leave a still screen still.
class SceneChangesTest : public EngineTest {
protected:
    GameObject& parent = GameObject::CreateUI("Parent");
    GameObject& child = GameObject::CreateUI("Child", parent.GetTransform());
    GameObject& other = GameObject::CreateUI("Other", parent.GetTransform());
    Engine::RectTransform& rect = static_cast<Engine::RectTransform&>(child.GetTransform());
    Probe& probe = child.AddComponent<Probe>(journal, "probe");
};

TEST_F(SceneChangesTest, EveryChangeToTheHierarchyOrATransformIsNoted) {
    const std::vector<Change> changes{
        {"a local position", [&] { rect.SetLocalPosition({1, 2, 0}); }},
        {"a world position", [&] { rect.SetPosition({5, 2, 0}); }},
        {"a local rotation", [&] { rect.SetLocalEulerAngles({0, 0, 30}); }},
        {"a world rotation", [&] { rect.SetRotation(Engine::Quaternion::Euler({0, 0, 45})); }},
        {"a rotation by", [&] { rect.Rotate({0, 0, 5}); }},
        {"a scale", [&] { rect.SetLocalScale({2, 2, 1}); }},
        {"an anchor min", [&] { rect.SetAnchorMin({0.1f, 0.1f}); }},
        {"an anchor max", [&] { rect.SetAnchorMax({0.9f, 0.9f}); }},
        {"a pivot", [&] { rect.SetPivot({0, 0}); }},
        {"a size", [&] { rect.SetSizeDelta({30, 40}); }},
        {"an anchored position", [&] { rect.SetAnchoredPosition({7, 8}); }},
        {"the order of siblings", [&] { rect.SetAsLastSibling(); }},
        {"a new parent", [&] { rect.SetParent(&other.GetTransform()); }},
        {"a new object", [&] { GameObject::Create("New"); }},
        {"an object deactivated", [&] { child.SetActive(false); }},
        {"an object activated", [&] { child.SetActive(true); }},
        {"a behaviour disabled", [&] { probe.SetEnabled(false); }},
        {"a component added", [&] { other.AddComponent<Probe>(journal, "second"); }},
        {"an object moved to another scene", [&] { Engine::SceneManager::DontDestroyOnLoad(*GameObject::Find("New")); }},
        {"a scene made", [&] { Engine::SceneManager::CreateScene("Second"); }},
    };
    for (const Change& change : changes) {
        const auto before = SceneChanges::Count();
        change.apply();
        EXPECT_GT(SceneChanges::Count(), before) << change.what;
    }

    // Queued destructions run at the end of the frame.
    const auto beforeDestroy = SceneChanges::Count();
    Engine::Object::Destroy(&probe);
    Step();
    EXPECT_GT(SceneChanges::Count(), beforeDestroy) << "a component destroyed";
    const auto beforeObject = SceneChanges::Count();
    Engine::Object::Destroy(&other);
    Step();
    EXPECT_GT(SceneChanges::Count(), beforeObject) << "an object destroyed";
}

TEST_F(SceneChangesTest, SettingWhatIsAlreadyThereIsNoChange) {
    rect.SetAnchorMin({0.2f, 0.2f});
    rect.SetAnchorMax({0.8f, 0.8f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition({3, 4});
    rect.SetLocalScale({1, 2, 1});
    rect.SetLocalEulerAngles({0, 0, 90});
    const Engine::Vector3 position = rect.LocalPosition();
    const Engine::Quaternion rotation = rect.LocalRotation();
    const auto before = SceneChanges::Count();
    rect.SetAnchorMin({0.2f, 0.2f});
    rect.SetAnchorMax({0.8f, 0.8f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition({3, 4});
    rect.SetLocalPosition(position);
    rect.SetLocalRotation(rotation);
    rect.SetLocalScale({1, 2, 1});
    child.SetActive(true);
    probe.SetEnabled(true);
    rect.SetParent(&parent.GetTransform());
    rect.SetSiblingIndex(rect.GetSiblingIndex());
    EXPECT_EQ(SceneChanges::Count(), before);
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{3, 4}));
}

} // namespace
