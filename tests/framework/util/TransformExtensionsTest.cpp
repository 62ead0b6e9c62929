#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/util/TransformExtensions.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using testing::ElementsAre;

class TransformExtensionsTest : public testing::Test {
protected:
    TransformExtensionsTest() { Engine::SceneManager::CreateScene("Test"); }

    static Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& transform = GameObject::Create(name).GetTransform();
        if (parent != nullptr) {
            transform.SetParent(parent);
        }
        return transform;
    }

    static std::vector<std::string> ChildNames(const Transform& transform) {
        std::vector<std::string> names;
        for (int i = 0; i < transform.ChildCount(); ++i) {
            names.push_back(transform.GetChild(i).GetGameObject().Name());
        }
        return names;
    }

    Engine::Runtime runtime;
};

TEST_F(TransformExtensionsTest, SortsTheChildrenOfEveryLevelByOrdinalName) {
    Transform& root = Make("Root");
    Transform& m = Make("m", &root);
    Make("b", &root);
    Transform& lower = Make("a", &root);
    Make("Z", &root);
    Make("y", &m);
    Make("_x", &m);
    Make("B", &m);
    Make("b2", &lower);
    Make("b10", &lower);
    Make("b1", &lower);

    Korvo::TransformExtensions::SortDescendantsByName(root);

    // Ordinal: upper case before '_' before lower case, and "b10" before "b2".
    EXPECT_THAT(ChildNames(root), ElementsAre("Z", "a", "b", "m"));
    EXPECT_THAT(ChildNames(m), ElementsAre("B", "_x", "y"));
    EXPECT_THAT(ChildNames(lower), ElementsAre("b1", "b10", "b2"));
}

TEST_F(TransformExtensionsTest, LeavesTheRootInItsPlace) {
    Transform& before = Make("B");
    Transform& root = Make("A");
    Make("d", &root);
    Make("c", &root);

    Korvo::TransformExtensions::SortDescendantsByName(root);

    EXPECT_EQ(before.GetSiblingIndex(), 0);
    EXPECT_EQ(root.GetSiblingIndex(), 1);
    EXPECT_THAT(ChildNames(root), ElementsAre("c", "d"));
}

TEST_F(TransformExtensionsTest, SortsOnlyBelowTheGivenTransform) {
    Transform& top = Make("top");
    Transform& inner = Make("inner", &top);
    Make("zz", &top);
    Make("aa", &top);
    Make("2", &inner);
    Make("1", &inner);

    Korvo::TransformExtensions::SortDescendantsByName(inner);

    EXPECT_THAT(ChildNames(top), ElementsAre("inner", "zz", "aa"));
    EXPECT_THAT(ChildNames(inner), ElementsAre("1", "2"));
}

} // namespace
