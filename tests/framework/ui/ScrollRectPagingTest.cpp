/*
 * Checks that a paged list finds the page nearest to a scroll position and brings its content to
 * rest there, except during a drag. The fixture builds a horizontal scroll area and its paging
 * component by hand, with no screen around them. The tests therefore place the content themselves
 * and call the paging component's screen update after each runtime frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ScrollRectPaging.h"

namespace {

using Korvo::UI::ScrollRectPaging;

// Four pages of 300 units in a 300-unit viewport; the content's x runs from 0 (page 0) to -900.
class ScrollRectPagingTest : public ::testing::Test {
protected:
    ScrollRectPagingTest() {
        Engine::SceneManager::CreateScene("Test");
        Engine::GameObject& root = Engine::GameObject::CreateUI("List");
        static_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({300, 300});
        Engine::GameObject& contentObject = Engine::GameObject::CreateUI("Content", root.GetTransform());
        content = &static_cast<Engine::RectTransform&>(contentObject.GetTransform());
        content->SetAnchorMin({0, 0.5f}); // laid out from the viewport's left edge
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1200, 300});
        // Inactive until the fields below are set, so that both components wake with their final
        // values, among them the elasticity that a drag later brings back.
        root.SetActive(false);
        area = &root.AddComponent<Engine::ScrollRect>();
        area->content = content;
        area->vertical = false;
        area->elasticity = 0.1f;
        paging = &root.AddComponent<ScrollRectPaging>();
        paging->scrollRect = area;
        paging->numOfPages = 4;
        root.SetActive(true);
    }

    // Frames of the screen update, one a frame.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1.0f / 60.0f);
            paging->OnScreenUpdate();
        }
    }

    // Declared first, so that the runtime exists before the constructor body creates a scene in
    // it.
    Engine::Runtime runtime;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* area = nullptr;
    ScrollRectPaging* paging = nullptr;
};

TEST_F(ScrollRectPagingTest, TheNearestPageIsTheOneUnderTheViewportsMiddle) {
    struct Case {
        float x;
        int page;
    };
    // Half the viewport, 150, is added to the distance scrolled: -140 puts the middle at 290, in
    // page 0, and -160 puts it at 310, in page 1. At -1300 it would lie at 1450, past the end, and
    // the last page is given.
    const Case cases[] = {{10, 0}, {0, 0}, {-140, 0}, {-160, 1}, {-620, 2}, {-899, 3}, {-1300, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(paging->NearestPage(c.x), c.page) << c.x;
    }
}

TEST_F(ScrollRectPagingTest, TheContentSettlesOnItsPageUnlessItIsBeingDragged) {
    content->SetAnchoredPosition({-620, 0});
    // A fling towards the next page: the content must still come to rest on page 2, with its speed
    // gone.
    area->SetVelocity({-500, 0});
    Settle(60);
    EXPECT_NEAR(content->AnchoredPosition().x, -600, 0.01f);
    EXPECT_EQ(area->elasticity, std::numeric_limits<float>::max());
    EXPECT_NEAR(area->Velocity().x, 0, 0.01f);

    // Starting a drag gives the scroll area its own elasticity back, in place of the huge value it
    // has while the paging holds the content.
    paging->OnBeginDrag();
    EXPECT_FLOAT_EQ(area->elasticity, 0.1f);
    content->SetAnchoredPosition({-700, 0});
    Settle(10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -700);
    // From -700 the middle is at 850, still in page 2, so the content returns to -600.
    paging->OnEndDrag();
    Settle(60);
    EXPECT_NEAR(content->AnchoredPosition().x, -600, 0.01f);
}

} // namespace
