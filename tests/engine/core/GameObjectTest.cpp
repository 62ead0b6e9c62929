#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using namespace EngineTests;
using Engine::GameObject;
using testing::ElementsAre;

class Marker : public Engine::Component {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> labels;
    for (const Marker* marker : markers) {
        labels.push_back(marker->label);
    }
    return labels;
}

// root(a) -> left(b) -> leftLeaf(c); root -> right(d, inactive) -> rightLeaf(e)
class ComponentQueryTest : public EngineTest {
protected:
    ComponentQueryTest()
        : root(GameObject::Create("Root")), left(GameObject::Create("Left", root.GetTransform())),
          leftLeaf(GameObject::Create("LeftLeaf", left.GetTransform())),
          right(GameObject::Create("Right", root.GetTransform())),
          rightLeaf(GameObject::Create("RightLeaf", right.GetTransform())) {
        root.AddComponent<Marker>("a");
        left.AddComponent<Marker>("b");
        leftLeaf.AddComponent<Marker>("c");
        right.AddComponent<Marker>("d");
        rightLeaf.AddComponent<Marker>("e");
        right.SetActive(false);
    }

    GameObject& root;
    GameObject& left;
    GameObject& leftLeaf;
    GameObject& right;
    GameObject& rightLeaf;
};

TEST_F(ComponentQueryTest, ChildrenAreSearchedDepthFirstSkippingInactiveOnesUnlessAsked) {
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>()), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Marker>(true)), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_EQ(rightLeaf.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(rightLeaf.GetComponentInChildren<Marker>(true)->label, "e");
    EXPECT_EQ(left.GetComponentInChildren<Marker>()->label, "b");
}

TEST_F(ComponentQueryTest, ParentsAreSearchedFromTheObjectUp) {
    Engine::Object::Destroy(left.GetComponent<Marker>());
    Step();

    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>()->label, "c");
    EXPECT_EQ(leftLeaf.GetTransform().GetComponent<Marker>()->label, "c");
    Engine::Object::Destroy(leftLeaf.GetComponent<Marker>());
    Step();
    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>()->label, "a");
}

TEST_F(ComponentQueryTest, TheTransformIsTheFirstComponentAndCannotBeDestroyed) {
    leftLeaf.AddComponent<Marker>("second");

    EXPECT_EQ(&leftLeaf.GetComponentAt(0), &leftLeaf.GetTransform());
    EXPECT_THAT(Labels(leftLeaf.GetComponents<Marker>()), ElementsAre("c", "second"));

    Engine::Object::Destroy(&leftLeaf.GetTransform());
    Step();
    EXPECT_EQ(leftLeaf.ComponentCount(), 3u);
    EXPECT_EQ(leftLeaf.GetComponent<Engine::Transform>(), &leftLeaf.GetTransform());
}

} // namespace
