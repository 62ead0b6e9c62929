#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/EngineTestFixture.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

class LayoutGroupTest : public EngineTest {
protected:
    // A group of `size` with `count` children of 10 × 10.
    template <class Group>
    Group& MakeGroup(Vector2 size, int count) {
        GameObject& object = GameObject::CreateUI("Group");
        RectOf(object).SetSizeDelta(size);
        for (int i = 0; i < count; ++i) {
            children.push_back(&RectOf(GameObject::CreateUI("Child" + std::to_string(i), object.GetTransform())));
            children.back()->SetSizeDelta({10, 10});
        }
        return object.AddComponent<Group>();
    }

    // Each child's top-left corner from the group's top-left corner (x right, y down), and its size.
    struct Cell {
        Vector2 offset;
        Vector2 size;
    };
    void ExpectCells(const std::vector<Cell>& expected) const {
        ASSERT_EQ(expected.size(), children.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const RectTransform& child = *children[i];
            EXPECT_EQ(child.AnchorMin(), (Vector2{0, 1}));
            EXPECT_EQ(child.SizeDelta(), expected[i].size);
            const Vector2 centre = child.AnchoredPosition();
            EXPECT_NEAR(centre.x - child.SizeDelta().x * 0.5f, expected[i].offset.x, 1e-3f);
            EXPECT_NEAR(-centre.y - child.SizeDelta().y * 0.5f, expected[i].offset.y, 1e-3f);
        }
    }

    std::vector<RectTransform*> children;
};

// The four answer buttons as the answer grid sizes them: two columns filled column by column on
// wide screens, one column on tall ones, the block centred.
TEST_F(LayoutGroupTest, TheAnswerGridsWideAndTallLayouts) {
    struct Case {
        const char* name;
        Vector2 size;
        Engine::RectOffset padding;
        Vector2 spacing;
        Vector2 cell;
        std::vector<Cell> expected;
    };
    const std::vector<Case> cases = {
        {"wide", {650, 300}, {46, 46, 20, 20}, {0, 20}, {279, 100},
         {{{46, 40}, {279, 100}}, {{46, 160}, {279, 100}}, {{325, 40}, {279, 100}}, {{325, 160}, {279, 100}}}},
        {"tall", {650, 500}, {20, 20, 26, 26}, {0, 2}, {610, 110.5f},
         {{{20, 26}, {610, 110.5f}}, {{20, 138.5f}, {610, 110.5f}}, {{20, 251}, {610, 110.5f}}, {{20, 363.5f}, {610, 110.5f}}}},
        {"globe", {650, 460}, {8, 8, 260, 0}, {0, 0}, {317, 100},
         {{{8, 260}, {317, 100}}, {{8, 360}, {317, 100}}, {{325, 260}, {317, 100}}, {{325, 360}, {317, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        children.clear();
        auto& grid = MakeGroup<Engine::GridLayoutGroup>(c.size, 4);
        grid.SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
        grid.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        grid.SetPadding(c.padding);
        grid.SetSpacing(c.spacing);
        grid.SetCellSize(c.cell);
        Step();
        ExpectCells(c.expected);
        Engine::Object::Destroy(&grid.GetGameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, AGridFillsRowsFirstOrFollowsAFixedCountAndLaysOutAgainWhenItsSizeChanges) {
    auto& grid = MakeGroup<Engine::GridLayoutGroup>({250, 300}, 5);
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    Step(); // two columns fit in 250
    ExpectCells({{{0, 0}, {100, 50}}, {{110, 0}, {100, 50}}, {{0, 55}, {100, 50}}, {{110, 55}, {100, 50}}, {{0, 110}, {100, 50}}});

    Step(3); // still frames: the group looks at its rect again only after a change
    RectOf(grid.GetGameObject()).SetSizeDelta({400, 300}); // three fit now
    Step();
    ExpectCells({{{0, 0}, {100, 50}}, {{110, 0}, {100, 50}}, {{220, 0}, {100, 50}}, {{0, 55}, {100, 50}}, {{110, 55}, {100, 50}}});

    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    grid.SetChildAlignment(Engine::TextAnchor::UpperRight);
    Step();
    EXPECT_NEAR(children[4]->AnchoredPosition().x, 350, 1e-3f);
    EXPECT_NEAR(children[4]->AnchoredPosition().y, -(4 * 55 + 25), 1e-3f);

    children[0]->GetGameObject().SetActive(false); // an inactive child takes no cell
    Step();
    EXPECT_NEAR(children[1]->AnchoredPosition().y, -25, 1e-3f);
}

TEST_F(LayoutGroupTest, ALinearGroupSharesOrKeepsSizesAlongItsAxisAndAlignsTheRest) {
    auto& row = MakeGroup<Engine::HorizontalLayoutGroup>({300, 50}, 3);
    row.SetSpacing(10);
    row.SetChildControl(true, true);
    Step();
    const float share = 280.0f / 3;
    ExpectCells({{{0, 0}, {share, 50}}, {{share + 10, 0}, {share, 50}}, {{2 * share + 20, 0}, {share, 50}}});

    row.SetChildControl(false, false); // the children keep their own size, centred
    for (RectTransform* child : children) {
        child->SetSizeDelta({10, 10});
    }
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    Step();
    ExpectCells({{{125, 20}, {10, 10}}, {{145, 20}, {10, 10}}, {{165, 20}, {10, 10}}});

    children.clear();
    auto& column = MakeGroup<Engine::VerticalLayoutGroup>({100, 200}, 2);
    column.SetPadding({5, 5, 10, 0});
    column.SetChildControl(true, false);
    column.SetChildAlignment(Engine::TextAnchor::LowerLeft);
    Step();
    ExpectCells({{{5, 180}, {90, 10}}, {{5, 190}, {90, 10}}});
}

} // namespace
} // namespace EngineTests
