/*
 * Checks when a screen shows and hides, and what follows from it: its canvas, its group, its
 * buttons, input, listeners, safe area and sibling order. Most tests build a screen with
 * MakeScreen, change the game state and then step frames, because a screen reacts to a new state
 * at the next step and not inside ChangeState. The expected frame counts come from the fixture's
 * clips, 16 frames to show and 8 to hide, plus the frames the animator needs to enter a state and
 * to see it end. Changing a clip's length therefore changes the numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "framework/platform/Display.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;
using Korvo::UI::Screen;

namespace {

// Adds a shortcut for tests that start from a fully shown screen. The screen passed in has to list
// StateA or be shown in it by other means.
class ScreenTest : public ScreenTestFixture {
protected:
    // Shows `screen` in StateA and runs until it is fully shown.
    void ShowInStateA(const Screen& screen) {
        // A full show takes 19 frames, well within the default limit of 60 in FramesUntil. A
        // failed assertion here leaves this helper but not the test that called it.
        states->ChangeState<StateA>();
        ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    }
};

TEST_F(ScreenTest, AScreenAnimatesInAndOutThroughItsAnimatorAndHoldsEachStateOneFrameLongerThanItsClip) {
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}});
    auto& group = *screen.GetGameObject().GetComponent<Engine::CanvasGroup>();
    auto& canvas = *screen.GetGameObject().GetComponent<Engine::Canvas>();
    // No game state has been entered yet, so the screen has no reason to show, however many frames
    // pass.
    Step(3);
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::NotVisible);
    EXPECT_FALSE(canvas.IsEnabled());

    states->ChangeState<StateA>();
    Step();
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    // The first step only made the decision. The animator and the canvas follow in this one, which
    // is why the canvas is checked a frame after the visibility state.
    Step();
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_FALSE(group.Interactable());
    // Entering the show state takes a frame, its 16 frames of clip, and the frame that sees it end.
    EXPECT_EQ(FramesUntil(screen, VisibilityState::Visible), 17);
    EXPECT_FALSE(group.Interactable()); // the group follows at the next animation step
    Step();
    EXPECT_TRUE(group.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    states->ChangeState<StateB>();
    Step();
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
    // One frame to enter the hide state, 8 frames of clip and one that sees it end.
    EXPECT_EQ(FramesUntil(screen, VisibilityState::NotVisible), 10);
    // As with showing, the canvas and the group catch up one frame after the visibility state.
    Step();
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Comparing the whole list also proves that no state is reported twice, although the screen
    // was stepped for many frames in each.
    EXPECT_EQ(screen.changes, (std::vector<VisibilityState>{VisibilityState::AnimatingIn, VisibilityState::Visible,
                                                             VisibilityState::AnimatingOut, VisibilityState::NotVisible}));
}

TEST_F(ScreenTest, AStateChangeAndBackInOneFrameLeavesAVisibleScreenAsItIs) {
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}});
    ShowInStateA(screen);
    // Drops the AnimatingIn and Visible notices from the first showing, so that anything recorded
    // below comes from the two state changes.
    screen.changes.clear();

    // No frame runs between the two changes, so at the next step the state is StateA again and the
    // screen has nothing to react to.
    states->ChangeState<StateB>();
    states->ChangeState<StateA>();
    Step(5);
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::Visible);
    EXPECT_TRUE(screen.changes.empty());
}

// Each case makes a fresh screen, enters StateASub and then StateB, and looks one step after each
// change. With "Tests.StateA", for example, the screen is animating in after the first step and
// animating out after the second, which counts as not shown in StateB.
TEST_F(ScreenTest, WhichStatesShowAScreen) {
    struct Case {
        std::vector<std::string> names;
        bool showsInASub;
        bool showsInB;
    };
    const Case cases[] = {
        {{"Tests.StateA"}, true, false},             // a base state covers its subclasses
        {{"Tests.StateASub"}, true, false},          // the exact type
        {{"Tests.NoSuchState", "Tests.StateB"}, false, true}, // an unknown name is skipped
        {{"Tests.NoSuchState"}, false, false},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& name : c.names) {
            label += name + " ";
        }
        // Names the case in failure messages, since all cases share the same assertions.
        SCOPED_TRACE(label);
        RecordingScreen& screen = MakeScreen("Screen", {.states = c.names});
        states->ChangeState<StateASub>();
        Step();
        EXPECT_EQ(screen.GetVisibilityState() == VisibilityState::AnimatingIn, c.showsInASub);
        states->ChangeState<StateB>();
        Step();
        // Visible is accepted too, because a screen that had already been shown when StateB came
        // would not animate in again.
        const bool shownInB = screen.GetVisibilityState() == VisibilityState::AnimatingIn ||
                              screen.GetVisibilityState() == VisibilityState::Visible;
        EXPECT_EQ(shownInB, c.showsInB);
        // The screen is removed, and a frame run, before the next case makes its own, so that the
        // cases do not see each other's screens.
        Engine::Object::Destroy(&screen.GetGameObject());
        Step();
    }
}

TEST_F(ScreenTest, LeavingWhileAnimatingInReversesAtOnceAndHidesOnlyWhenTheHideAnimationEnds) {
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}});
    auto& animator = *screen.GetGameObject().GetComponent<Engine::Animator>();
    states->ChangeState<StateA>();
    // The decision, the entry into the show state and 4 of the clip's 16 frames: the animation is
    // far from done.
    Step(6);
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    ASSERT_TRUE(animator.GetBool("isVisible"));

    states->ChangeState<StateB>();
    Step();
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
    EXPECT_TRUE(animator.GetBool("isVisible")); // the decision frame takes no animation step
    Step();
    EXPECT_FALSE(animator.GetBool("isVisible"));
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
    // The step above already entered the hide state, so 9 of the usual 10 frames are left: 8 of
    // clip and one that sees it end. The hide clip plays in full, however little of the show clip
    // had run.
    EXPECT_EQ(FramesUntil(screen, VisibilityState::NotVisible), 9);
    // Visible is missing from the list: the screen turned back before it was reached.
    EXPECT_EQ(screen.changes, (std::vector<VisibilityState>{VisibilityState::AnimatingIn, VisibilityState::AnimatingOut,
                                                             VisibilityState::NotVisible}));
}

TEST_F(ScreenTest, OnlyTheHighestPriorityShownScreenWithButtonsTakesInput) {
    // Low and Header list the base state and so show in StateASub as well, while High shows in
    // StateASub alone. That lets one state change below take High away and leave the others up.
    RecordingScreen& low = MakeScreen("Low", {.states = {"Tests.StateA"}, .priority = 0, .buttons = 1});
    RecordingScreen& high = MakeScreen("High", {.states = {"Tests.StateASub"}, .priority = 10, .buttons = 1});
    RecordingScreen& header = MakeScreen("Header", {.states = {"Tests.StateA"}, .priority = 20});
    states->ChangeState<StateASub>();
    ASSERT_NE(FramesUntil(high, VisibilityState::Visible), -1);
    ASSERT_EQ(low.GetVisibilityState(), VisibilityState::Visible);
    ASSERT_EQ(header.GetVisibilityState(), VisibilityState::Visible);
    EXPECT_TRUE(high.IsScreenInputAllowed()); // the header has no buttons: it takes nothing away
    EXPECT_FALSE(low.IsScreenInputAllowed());

    // StateA is not a StateASub, so High starts to leave. Low gets input back at that same step
    // and does not wait for High's hide animation to end.
    states->ChangeState<StateA>();
    Step();
    ASSERT_EQ(high.GetVisibilityState(), VisibilityState::AnimatingOut);
    EXPECT_TRUE(low.IsScreenInputAllowed());
    EXPECT_FALSE(high.IsScreenInputAllowed());
}

TEST_F(ScreenTest, ButtonsAreInteractableOnlyWhileTheScreenIsVisibleAndGetTheirAuthoredFlagsBack) {
    RecordingScreen& screen = MakeScreen("Options", {.states = {"Tests.StateA"}, .buttons = 2});
    Engine::Button& first = ButtonOf(screen, 0);
    Engine::Button& second = ButtonOf(screen, 1);
    // No frame has run yet: the buttons are switched off as part of the screen waking, after their
    // authored flags were noted.
    EXPECT_FALSE(first.InteractableSelf());
    EXPECT_FALSE(second.InteractableSelf());

    first.SetInteractable(true); // changed while hidden: the cache wins when the screen shows
    states->ChangeState<StateA>();
    // Three frames in, the screen is still animating in, and its buttons must not react yet.
    Step(3);
    EXPECT_FALSE(second.InteractableSelf());
    ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    EXPECT_TRUE(first.InteractableSelf());
    EXPECT_TRUE(second.InteractableSelf());

    second.SetInteractable(false); // the screen's own code disables one while shown
    // Leaving a visible screen notes the buttons' present flags before switching them off. The
    // second button is noted as false here, which is why it alone stays off when the screen shows
    // again.
    states->ChangeState<StateB>();
    Step();
    EXPECT_FALSE(first.InteractableSelf());
    ShowInStateA(screen);
    EXPECT_TRUE(first.InteractableSelf());
    EXPECT_FALSE(second.InteractableSelf());
}

// A screen left while it was still animating in never gave its buttons their flags back; the
// next time it shows they still get them, not the false ones it set while hidden.
TEST_F(ScreenTest, ButtonsOfAScreenLeftWhileAnimatingInAreInteractableWhenItNextShows) {
    RecordingScreen& screen = MakeScreen("Explore", {.states = {"Tests.StateA"}, .buttons = 2});
    Engine::Button& first = ButtonOf(screen, 0);
    states->ChangeState<StateA>();
    Step(3);
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    // If leaving noted the flags at this point, it would store the false ones and the buttons
    // would stay off for good. The notes are only renewed when a fully shown screen is left.
    states->ChangeState<StateB>();
    ASSERT_NE(FramesUntil(screen, VisibilityState::NotVisible), -1);
    EXPECT_FALSE(first.InteractableSelf());
    ShowInStateA(screen);
    EXPECT_TRUE(first.InteractableSelf());
    EXPECT_TRUE(ButtonOf(screen, 1).InteractableSelf());
}

TEST_F(ScreenTest, ScriptControlledScreensFollowTheirForcedAnswer) {
    RecordingScreen& screen = MakeScreen("Prompt", {.states = {"Tests.StateA"},
                                                    .condition = Screen::VisibilityCondition::ScriptControlsVisibility});
    states->ChangeState<StateA>(); // the states do not matter under script control
    Step(3);
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::NotVisible);
    // The answer is asked for during the frame, so setting the flag changes nothing until the next
    // step.
    screen.forcedVisible = true;
    Step();
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    screen.forcedVisible = false;
    Step();
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
}

TEST_F(ScreenTest, ChildrenHearVisibilityChangesAndUpdatesOnlyWhileVisible) {
    RecordingScreen& screen = MakeScreen("Results", {.states = {"Tests.StateA"}, .listeningChild = true});
    auto& child = *screen.GetGameObject().GetComponentInChildren<ListeningChild>();
    ShowInStateA(screen);
    // The update runs in the same frame that turns the screen visible, so the count is already 1
    // when ShowInStateA returns, and three more frames make 4.
    EXPECT_EQ(child.updates, 1); // the frame it became visible
    Step(3);
    EXPECT_EQ(child.updates, 4);
    EXPECT_EQ(screen.updates, 4);
    EXPECT_EQ(child.changes, screen.changes);
    // The first of the next three steps starts the hide animation, and from then on no update
    // arrives. The animation needs more than three frames, so the last notice is still
    // AnimatingOut.
    states->ChangeState<StateB>();
    Step(3);
    EXPECT_EQ(child.updates, 4);
    EXPECT_EQ(child.changes.back(), VisibilityState::AnimatingOut);
}

TEST_F(ScreenTest, DestroyingAScreenTellsItsListenersAndDropsItFromTheList) {
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}, .listeningChild = true});
    // The child is destroyed together with the screen, so its own list cannot be read afterwards.
    // The test shares ownership of this one.
    auto heard = std::make_shared<std::vector<VisibilityState>>();
    screen.GetGameObject().GetComponentInChildren<ListeningChild>()->journal = heard;
    ShowInStateA(screen);
    ASSERT_EQ(Screen::GetAllScreens(), std::vector<Screen*>{&screen});
    // Removes the notices of the showing, so that what is left was heard during the destruction.
    heard->clear();
    Engine::Object::Destroy(&screen.GetGameObject());
    Step();
    EXPECT_TRUE(Screen::GetAllScreens().empty());
    // A destroyed screen goes straight to NotVisible: there is no AnimatingOut notice, as no
    // frames remain to animate in.
    EXPECT_EQ(*heard, std::vector<VisibilityState>{VisibilityState::NotVisible});
}

TEST_F(ScreenTest, TheSafeAreaIsAppliedOnlyWhenItChanges) {
    Korvo::Display& display = Korvo::Display::Main();
    display.currentResolution = {1000, 500, {}};
    // Left, bottom, width and height in pixels. Divided by the 1000 by 500 resolution, the corners
    // (100, 50) and (900, 450) become the anchors (0.1, 0.1) and (0.9, 0.9).
    display.safeArea = {100, 50, 800, 400};
    RecordingScreen& screen = MakeScreen("Title", {.states = {"Tests.StateA"}});
    auto& rect = static_cast<Engine::RectTransform&>(screen.GetTransform());
    states->ChangeState<StateA>();
    Step();
    EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{0.9f, 0.9f}));

    rect.SetAnchorMin({0, 0}); // the same safe area next frame: the anchors are left alone
    Step();
    EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0, 0}));

    // An empty safe area stands for the whole screen. The lower anchor was already zero, so it is
    // the upper one, going from 0.9 to 1, that shows the change was applied.
    display.safeArea = {};
    Step();
    EXPECT_EQ(rect.AnchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Engine::Vector2{1, 1}));
}

TEST_F(ScreenTest, ScreensAreOrderedAmongTheirSiblingsByPriority) {
    Engine::GameObject& container = Engine::GameObject::CreateUI("Screens");
    // Given out of order and with a tie, so that the result shows both the ascending order and
    // what happens to equal priorities.
    const int priorities[] = {10, 0, 5, 0};
    std::vector<RecordingScreen*> screens;
    for (int i = 0; i < 4; ++i) {
        RecordingScreen& screen = MakeScreen("S" + std::to_string(i), {.states = {}, .priority = priorities[i]});
        screen.GetTransform().SetParent(&container.GetTransform());
        screens.push_back(&screen);
    }
    Screen::SortTransformHierarchyByScreenPriority(container.GetTransform());
    std::vector<std::string> order;
    for (int i = 0; i < container.GetTransform().ChildCount(); ++i) {
        order.push_back(container.GetTransform().GetChild(i).GetGameObject().Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"S1", "S3", "S2", "S0"})); // equal priorities keep their order
}

TEST_F(ScreenTest, ResettingANullButtonIsAnArgumentError) {
    try {
        Screen::ResetButtonState(nullptr);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "button cannot be null");
    }
}

} // namespace
