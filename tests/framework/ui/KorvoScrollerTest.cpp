/*
 * Checks a KorvoScroller, which steps through a fixed number of values with two arrow buttons and
 * two labels that take turns. MakeScrollerScreen builds the screen, wires arrows and labels to the
 * scroller and records each label update as a pair of index and label. Show must follow before the
 * index is read, since the start index is applied when the screen appears. The tests then scroll
 * by direct calls and look at the index, the arrows, the animator state and the recorded updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/render/TextLabel.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Korvo::UI::KorvoButton;
using Korvo::UI::KorvoScroller;
using Korvo::UI::LabelHelper;

// The scroller's own animator: its scroll states on layer 2.
const char* const ScrollerController = R"({
  "type": "Engine.AnimatorController",
  "parameters": [ { "name": "Highlighted", "type": "Bool" } ],
  "layers": [
    { "name": "Base", "states": [ { "name": "Idle" } ] },
    { "name": "Highlight", "states": [ { "name": "Off" } ] },
    { "name": "Scroll", "states": [ { "name": "ScrollLeft0" }, { "name": "ScrollLeft1" }, { "name": "ScrollRight0" },
                                    { "name": "ScrollRight1" } ] } ]
})";

class KorvoScrollerTest : public ScreenTestFixture {
protected:
    KorvoScrollerTest() : scrollerController(EngineTests::ReadController(ScrollerController)) {}

    // A screen: arrows (its buttons 0 and 1) around a scroller of three values.
    RecordingScreen& MakeScrollerScreen(int start, bool remember) {
        // Builds everything hidden. The scroller is configured after MakeScreen returns, which is
        // early enough because nothing is shown before Show is called.
        RecordingScreen& screen = MakeScreen("Options", {.states = {"Tests.StateA"},
                                                         .buttons = 2,
                                                         .korvoButtons = true,
                                                         .build = [&](Engine::GameObject& root) {
                                                             Engine::GameObject& object = Engine::GameObject::CreateUI("Scroller", root.GetTransform());
                                                             object.AddComponent<Engine::Animator>().SetController(scrollerController.get());
                                                             scroller = &object.AddComponent<KorvoScroller>();
                                                             // The scroller needs two labels: the new value is
                                                             // written to one while the other still holds the old
                                                             // value.
                                                             for (const char* name : {"First", "Second"}) {
                                                                 Engine::GameObject& label = Engine::GameObject::CreateUI(name, object.GetTransform());
                                                                 label.AddComponent<Engine::TextLabel>();
                                                                 label.AddComponent<LabelHelper>();
                                                             }
                                                         }});
        scroller->startIndex = start;
        scroller->rememberStartIndexAcrossScreens = remember;
        scroller->numOfContents = 3;
        // The arrows are found by position: the screen's own buttons are its first two children,
        // and the scroller added in build comes after them. Another child placed in front would
        // break this.
        prev = screen.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<KorvoButton>();
        next = screen.GetGameObject().GetTransform().GetChild(1).GetGameObject().GetComponent<KorvoButton>();
        scroller->prevButton = prev;
        scroller->nextButton = next;
        auto labels = scroller->GetGameObject().GetComponentsInChildren<LabelHelper>();
        // Relies on the labels being returned in the order they were created, "First" and then
        // "Second".
        scroller->firstLabel = labels[0];
        scroller->secondLabel = labels[1];
        // Keeps the order of the updates, so a test can check the latest one and also that a
        // refused scroll added none.
        scroller->onLabelNeedsUpdate.Add([this](int index, LabelHelper* label) { updates.emplace_back(index, label); });
        return screen;
    }

    void Show(const RecordingScreen& screen) {
        states->ChangeState<StateA>();
        // A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
        Step();
    }

    std::string ScrollState() const {
        // Layers count from zero, so 2 is the "Scroll" layer, the third in the controller above.
        return std::string(scroller->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(2).name);
    }

    std::unique_ptr<Engine::AnimatorController> scrollerController;
    // These three point into the screen built last and are set again by each call of
    // MakeScrollerScreen.
    KorvoScroller* scroller = nullptr;
    KorvoButton* prev = nullptr;
    KorvoButton* next = nullptr;
    std::vector<std::pair<int, LabelHelper*>> updates;
};

TEST_F(KorvoScrollerTest, ScrollingRightStopsAtTheLastValueAndDisablesTheNextArrow) {
    RecordingScreen& screen = MakeScrollerScreen(1, false);
    Show(screen);
    ASSERT_EQ(scroller->CurrentIndex(), 1);
    // Showing the screen asks for one label update, for the start index.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, scroller->secondLabel.Get()); // odd indices use the second label

    scroller->DoScrollRight();
    Step();
    EXPECT_EQ(scroller->CurrentIndex(), 2);
    EXPECT_EQ(ScrollState(), "ScrollRight1");
    // Index 2 is the last of three values, so the way right is closed while the way left stays
    // open.
    EXPECT_FALSE(next->InteractableSelf());
    EXPECT_TRUE(prev->InteractableSelf());
    // 2 is even, so the update goes to the first label; the scroll from 1 to 2 has swapped labels.
    EXPECT_EQ(updates.back(), (std::pair<int, LabelHelper*>{2, scroller->firstLabel.Get()}));
    scroller->DoScrollRight();
    EXPECT_EQ(scroller->CurrentIndex(), 2);
    // One update from showing and one from the scroll that moved. The refused scroll must not ask
    // for a label again.
    EXPECT_EQ(updates.size(), 2u);

    // Two steps in a row without a frame between them, 2 to 1 to 0: the index changes within the
    // call and does not wait for the animation.
    scroller->DoScrollLeft();
    scroller->DoScrollLeft();
    EXPECT_EQ(scroller->CurrentIndex(), 0);
    EXPECT_FALSE(prev->InteractableSelf());
    // The lower end holds as well: the index stays at 0 and does not wrap round to 2.
    scroller->DoScrollLeft();
    EXPECT_EQ(scroller->CurrentIndex(), 0);
}

TEST_F(KorvoScrollerTest, EachVisitStartsAtTheStartIndexUnlessItIsRemembered) {
    for (bool remember : {false, true}) {
        SCOPED_TRACE(remember);
        RecordingScreen& screen = MakeScrollerScreen(0, remember);
        Show(screen);
        scroller->DoScrollRight();
        states->ChangeState<StateB>();
        // The screen must be fully hidden before it is shown again, or the second Show would not
        // be a new visit.
        ASSERT_NE(FramesUntil(screen, VisibilityState::NotVisible), -1);
        Show(screen);
        // The scroll left the index at 1. Remembered, the second visit starts there; otherwise it
        // goes back to the start index 0.
        EXPECT_EQ(scroller->CurrentIndex(), remember ? 1 : 0);
        Engine::Object::Destroy(&screen.GetGameObject());
        Step();
    }
}

TEST_F(KorvoScrollerTest, TheHighlightNeverRestsOnTheArrows) {
    // Starts at the middle value, where neither arrow is at its end, so the highlight does not
    // move merely because an arrow was disabled.
    RecordingScreen& screen = MakeScrollerScreen(1, false);
    Korvo::Input::KorvoEventSystem& eventSystem = *eventSystems->FallbackEventSystem();
    eventSystem.SetInputDevice(input->AddGamepad(Engine::ControllerFamily::XInput, "Pad"));
    Show(screen);
    eventSystem.SetSelectedGameObject(&next->GetGameObject());
    Step();
    // Given a frame, the highlight has gone from the arrow to the scroller itself, from where a
    // gamepad player changes the value.
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &scroller->GetGameObject());
}

} // namespace
