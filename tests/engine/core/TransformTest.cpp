#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using testing::ElementsAre;
using testing::ElementsAreArray;

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= 0.05f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the rotations differ by " << angle << " degrees";
}

class TransformTest : public EngineTest {
protected:
    // A root at (10, 0, 0), turned 90 degrees about Up (Forward becomes Right), scaled by 2.
    Transform& TurnedScaledParent() {
        Transform& parent = GameObject::Create("Parent").GetTransform();
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }

    std::vector<std::string> ChildNames(const Transform& parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            names.push_back(parent.GetChild(i).GetGameObject().Name());
        }
        return names;
    }

    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* root : scene.GetRootGameObjects()) {
            names.push_back(root->Name());
        }
        return names;
    }
};

TEST_F(TransformTest, ReparentingWithWorldPositionStaysKeepsThePlacementInTheWorld) {
    Transform& parent = TurnedScaledParent();
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition({1, 2, 3});
    child.SetRotation(Quaternion::Euler(0, 0, 30));

    child.SetParent(&parent, true);

    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(Near(child.Position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(child.Rotation(), Quaternion::Euler(0, 0, 30)));
    EXPECT_TRUE(Near(child.LossyScale(), {1, 1, 1}));
    // Undoing the parent's offset, turn (Right back to Forward) and scale.
    EXPECT_TRUE(Near(child.LocalPosition(), {-1.5f, 1, -4.5f}));
    EXPECT_TRUE(Near(child.LocalScale(), {0.5f, 0.5f, 0.5f}));
}

TEST_F(TransformTest, ReparentingWithoutWorldPositionStaysKeepsTheLocalValues) {
    Transform& parent = TurnedScaledParent();
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetLocalPosition({1, 2, 3});

    child.SetParent(&parent, false);

    EXPECT_TRUE(Near(child.LocalPosition(), {1, 2, 3}));
    // (1, 2, 3) turned a quarter about Up is (3, 2, -1); scaled by 2 and offset by (10, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {16, 4, -2}));
    EXPECT_TRUE(Near(child.Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, WorldValuesComposeThroughSeveralTurnedAndScaledAncestors) {
    Transform& top = GameObject::Create("Top").GetTransform();
    top.SetLocalScale({2, 2, 2});
    Transform& middle = GameObject::Create("Middle", top).GetTransform();
    middle.SetLocalPosition({1, 0, 0});
    middle.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    middle.SetLocalScale({3, 3, 3});
    Transform& leaf = GameObject::Create("Leaf", middle).GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    leaf.SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // Middle sits at 2 * (1, 0, 0); the leaf's Forward, turned by Middle, points Right, 2 * 3 away.
    EXPECT_TRUE(Near(middle.Position(), {2, 0, 0}));
    EXPECT_TRUE(Near(leaf.Position(), {8, 0, 0}));
    EXPECT_TRUE(Near(leaf.Forward(), Vector3::Back()));
    EXPECT_TRUE(Near(leaf.LossyScale(), {6, 6, 6}));
    EXPECT_TRUE(Near(leaf.TransformPoint({0, 0, 1}), {8, 0, -6}));
    EXPECT_TRUE(Near(leaf.InverseTransformPoint({8, 0, -6}), {0, 0, 1}));

    leaf.SetPosition({0, 5, 0});
    leaf.SetRotation(Quaternion::Identity());
    EXPECT_TRUE(Near(leaf.Position(), {0, 5, 0}));
    EXPECT_TRUE(Near(leaf.Forward(), Vector3::Forward()));
}

TEST_F(TransformTest, UnparentingMakesTheObjectTheLastRootOfItsScene) {
    Transform& parent = TurnedScaledParent();
    Transform& child = GameObject::Create("Child", parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    GameObject::Create("Other");

    child.SetParent(nullptr);

    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_THAT(RootNames(), ElementsAre("Parent", "Other", "Child"));
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
    EXPECT_EQ(child.GetGameObject().GetScene(), scene);
}

TEST_F(TransformTest, ParentingToItselfOrADescendantIsAnArgumentErrorAndChangesNothing) {
    Transform& top = GameObject::Create("Top").GetTransform();
    Transform& middle = GameObject::Create("Middle", top).GetTransform();
    Transform& leaf = GameObject::Create("Leaf", middle).GetTransform();

    EXPECT_THROW(top.SetParent(&top), Engine::ArgumentError);
    EXPECT_THROW(top.SetParent(&leaf), Engine::ArgumentError);
    EXPECT_THROW(middle.SetParent(&leaf, false), Engine::ArgumentError);

    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(leaf.Parent(), &middle);
    EXPECT_EQ(&leaf.Root(), &top);
    EXPECT_TRUE(leaf.IsChildOf(top));
    EXPECT_FALSE(top.IsChildOf(leaf));
}

TEST_F(TransformTest, ChildrenAreReachedByIndexAndByPath) {
    Transform& root = GameObject::Create("Root").GetTransform();
    GameObject::Create("Arm", root); // an arm without a hand: the search goes on to the next
    Transform& arm = GameObject::Create("Arm", root).GetTransform();
    Transform& hand = GameObject::Create("Hand", arm).GetTransform();
    Transform& finger = GameObject::Create("Finger", hand).GetTransform();

    EXPECT_EQ(&root.GetChild(1), &arm);
    EXPECT_THROW(root.GetChild(2), Engine::ArgumentError);
    EXPECT_THROW(root.GetChild(-1), Engine::ArgumentError);

    EXPECT_EQ(root.Find("Arm/Hand"), &hand);
    EXPECT_EQ(root.Find("Arm/Hand/Finger"), &finger);
    EXPECT_EQ(arm.Find("Hand"), &hand);
    EXPECT_EQ(root.Find("Hand"), nullptr); // only direct children by a bare name
    EXPECT_EQ(root.Find("Arm/Finger"), nullptr);
    EXPECT_EQ(root.Find("Leg"), nullptr);
}

struct SiblingMove {
    std::string mover;
    int index;
    std::vector<std::string> expected;
};

void PrintTo(const SiblingMove& move, std::ostream* out) { *out << move.mover << " to " << move.index; }

class SiblingIndexTest : public TransformTest, public testing::WithParamInterface<SiblingMove> {};

TEST_P(SiblingIndexTest, MovingToAnIndexReordersTheSiblingsClampedToTheRange) {
    const SiblingMove& move = GetParam();
    Transform& parent = GameObject::Create("Parent").GetTransform();
    for (const char* name : {"A", "B", "C", "D"}) {
        GameObject::Create(name, parent);
    }

    Transform* mover = parent.Find(move.mover);
    mover->SetSiblingIndex(move.index);

    EXPECT_THAT(ChildNames(parent), ElementsAreArray(move.expected));
    EXPECT_EQ(parent.GetChild(mover->GetSiblingIndex()).GetGameObject().Name(), move.mover);
}

INSTANTIATE_TEST_SUITE_P(Moves, SiblingIndexTest,
                         testing::Values(SiblingMove{"D", 1, {"A", "D", "B", "C"}},
                                         SiblingMove{"A", 2, {"B", "C", "A", "D"}},
                                         SiblingMove{"B", 3, {"A", "C", "D", "B"}},
                                         SiblingMove{"C", 0, {"C", "A", "B", "D"}},
                                         SiblingMove{"B", 1, {"A", "B", "C", "D"}},
                                         SiblingMove{"C", -4, {"C", "A", "B", "D"}},
                                         SiblingMove{"A", 99, {"B", "C", "D", "A"}}));

TEST_F(TransformTest, RootsOfASceneMoveAmongEachOther) {
    GameObject::Create("A");
    Transform& b = GameObject::Create("B").GetTransform();
    Transform& c = GameObject::Create("C").GetTransform();

    c.SetAsFirstSibling();
    EXPECT_THAT(RootNames(), ElementsAre("C", "A", "B"));
    b.SetAsFirstSibling();
    c.SetAsLastSibling();
    EXPECT_THAT(RootNames(), ElementsAre("B", "A", "C"));
    EXPECT_EQ(c.GetSiblingIndex(), 2);
}

struct LookCase {
    Vector3 from;
    Vector3 target;
    Vector3 forward;
};

void PrintTo(const LookCase& look, std::ostream* out) {
    *out << "from (" << look.from.x << ", " << look.from.y << ", " << look.from.z << ") at (" << look.target.x
         << ", " << look.target.y << ", " << look.target.z << ")";
}

class LookAtTest : public TransformTest, public testing::WithParamInterface<LookCase> {};

TEST_P(LookAtTest, LookAtPointsTheForwardAxisAtTheTarget) {
    const LookCase& look = GetParam();
    Transform& parent = TurnedScaledParent(); // the eye starts facing Right
    Transform& eye = GameObject::Create("Eye", parent).GetTransform();
    eye.SetPosition(look.from);

    eye.LookAt(look.target);

    EXPECT_TRUE(Near(eye.Forward(), look.forward));
    EXPECT_TRUE(Near(eye.Up(), Vector3::Up())); // every target here is level with the eye
}

INSTANTIATE_TEST_SUITE_P(Targets, LookAtTest,
                         testing::Values(LookCase{{0, 0, 0}, {-5, 0, 0}, {-1, 0, 0}},
                                         LookCase{{0, 0, 0}, {0, 0, -3}, {0, 0, -1}},
                                         LookCase{{1, 1, 1}, {1, 1, 9}, {0, 0, 1}},
                                         LookCase{{0, 0, 0}, {3, 0, 4}, {0.6f, 0, 0.8f}},
                                         LookCase{{2, 0, 0}, {2, 0, 0}, {1, 0, 0}})); // its own position: unchanged

TEST_F(TransformTest, MovingAnActiveObjectUnderAnInactiveParentDisablesIt) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Probe>(journal, "object");
    journal.Take();

    object.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_THAT(journal.Take(), ElementsAre("object.OnDisable"));
    EXPECT_FALSE(object.ActiveInHierarchy());

    object.GetTransform().SetParent(nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("object.OnEnable"));
}

} // namespace
