/*
 * Builds a screen from scene text over the title and checks that the written fields, references
 * and click lists become working components. The text passes through SceneFile::Instantiate inside
 * a registered builder, so the picker arrives by an ordinary additive scene load. The test then
 * follows it from hidden, to visible, to both ends of its scroller, and to hidden again once the
 * title is left. A press reaches the scroller only through the object, component and method named
 * in the text, so those names and the ones looked up in the test must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "framework/audio/SFXConfig.h"
#include "framework/ui/ButtonSFX.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using Korvo::UI::KorvoButton;
using Korvo::UI::KorvoScroller;
using Korvo::UI::VisibilityState;
using Zemlo::UI::ZemloScreen;

// A value picker over the title, written as a designer writes a screen: its arrows call the
// scroller's handlers through their click lists, and its sounds and animators are the game's.
constexpr const char* PickerScene = R"({
  "objects": [
    {"name": "Picker", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
     "components": [
       {"type": "Engine.Canvas", "sortingOrder": 40},
       {"type": "Engine.CanvasGroup"},
       {"type": "Engine.Animator", "controller": {"path": "Animators/Screen"}},
       {"type": "Zemlo.UI.ZemloScreen", "gameStatesToShowIn": ["GameStates.TitleState"], "priority": 10,
        "firstSelectedButton": {"object": "Picker/Next", "component": "Korvo.UI.KorvoButton"},
        "transitionIn": {"path": "Audio/SFX/TransitionIn"}, "TransitionInDelayTime": 0,
        "transitionOut": {"path": "Audio/SFX/TransitionOut"}}
     ],
     "children": [
       {"name": "Prev", "rectTransform": {"sizeDelta": [60, 60]},
        "components": [
          {"type": "Engine.Image"},
          {"type": "Korvo.UI.KorvoButton", "onClick": [{"object": "Picker/Scroller", "component": "Korvo.UI.KorvoScroller", "method": "DoScrollLeft"}]},
          {"type": "Korvo.UI.ButtonSFX", "onClickSFX": {"path": "Audio/SFX/ButtonClick"}, "onSelectSFX": {"path": "Audio/SFX/ButtonSelect"}}
        ]},
       {"name": "Next", "rectTransform": {"sizeDelta": [60, 60]},
        "components": [
          {"type": "Engine.Image"},
          {"type": "Korvo.UI.KorvoButton", "onClick": [{"object": "Picker/Scroller", "component": "Korvo.UI.KorvoScroller", "method": "DoScrollRight"}]},
          {"type": "Korvo.UI.ButtonSFX", "onClickSFX": {"path": "Audio/SFX/ButtonClick"}}
        ]},
       {"name": "Scroller", "rectTransform": {"sizeDelta": [300, 60]},
        "components": [
          {"type": "Engine.Animator", "controller": {"path": "Animators/Scroller"}},
          {"type": "Korvo.UI.KorvoScroller", "numOfContents": 3, "startIndex": 1,
           "prevButton": {"object": "Picker/Prev", "component": "Korvo.UI.KorvoButton"},
           "nextButton": {"object": "Picker/Next", "component": "Korvo.UI.KorvoButton"},
           "firstLabel": {"object": "Picker/Scroller/FirstLabel", "component": "Korvo.UI.LabelHelper"},
           "secondLabel": {"object": "Picker/Scroller/SecondLabel", "component": "Korvo.UI.LabelHelper"}}
        ],
        "children": [
          {"name": "FirstLabel", "rectTransform": {}, "components": [{"type": "Engine.TextLabel"}, {"type": "Korvo.UI.LabelHelper"}]},
          {"name": "SecondLabel", "rectTransform": {}, "components": [{"type": "Engine.TextLabel"}, {"type": "Korvo.UI.LabelHelper"}]}
        ]}
     ]}
  ]
})";

// The test loads the picker without changing state first, so it counts on the fixture starting in
// the title, the one state the picker is shown in.
class ScreenSceneFileTest : public PlayFixture {
protected:
    // Loads the picker as the scene "Picker" over the title and returns its screen.
    ZemloScreen& LoadPicker() {
        // The builder must be registered before LoadScene(), which asks for it by name. The
        // objects come from PickerScene; the path is passed along with the text.
        Engine::SceneManager::RegisterSceneBuilder(
            "Picker", [](Engine::Scene scene) { Engine::SceneFile::Instantiate("Scenes/Picker.json", PickerScene, scene); });
        // Additive loading leaves the title's scene in place, so the two screens are up together
        // and their priorities matter.
        const Engine::Scene scene = Engine::SceneManager::LoadScene("Picker", Engine::LoadSceneMode::Additive);
        // "Picker" is the one root in the text; the arrows and the scroller are its children.
        return *scene.GetRootGameObjects().front()->GetComponent<ZemloScreen>();
    }

    // Meant for "Prev" and "Next", the children that carry a KorvoButton. The lookups are followed
    // without a check, so renaming one in the scene text means renaming it here.
    KorvoButton& Arrow(const ZemloScreen& screen, const char* name) {
        return *screen.GetGameObject().GetTransform().Find(name)->GetGameObject().GetComponent<KorvoButton>();
    }
};

TEST_F(ScreenSceneFileTest, AScreenFromASceneFileShowsInItsStateAndItsArrowsDriveTheScroller) {
    ZemloScreen& screen = LoadPicker();
    // A written path must have been resolved to a loaded clip, not merely stored.
    EXPECT_NE(screen.transitionIn.Get(), nullptr);
    EXPECT_FLOAT_EQ(screen.TransitionInDelayTime, 0.0f);
    EXPECT_FLOAT_EQ(screen.TransitionOutDelayTime, 0.0f) << "unwritten fields keep their defaults";
    auto& scroller = *screen.GetGameObject().GetTransform().Find("Scroller")->GetGameObject().GetComponent<KorvoScroller>();
    KorvoButton& prev = Arrow(screen, "Prev");
    KorvoButton& next = Arrow(screen, "Next");
    ASSERT_NE(prev.GetGameObject().GetComponent<Korvo::UI::ButtonSFX>()->onClickSFX.Get(), nullptr);
    // Checked before the first step, while the screen has not yet been shown.
    EXPECT_FALSE(next.IsInteractable()) << "a hidden screen's buttons are off";

    // The state is asserted again after the wait, so a screen that never appears stops the test
    // here and not at the arrows.
    StepUntil([&screen] { return screen.GetVisibilityState() == VisibilityState::Visible; }, 120);
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::Visible);
    Step();
    EXPECT_TRUE(screen.IsScreenInputAllowed()) << "its priority is above the title's";
    // With three contents the indices are 0 to 2, so a start at 1 leaves one step to either side.
    EXPECT_EQ(scroller.CurrentIndex(), 1);

    // The press runs the click list, which calls DoScrollRight: 1 becomes 2. The index is read
    // with no step between, so it must change at once and not wait for the animation.
    next.Press();
    EXPECT_EQ(scroller.CurrentIndex(), 2);
    EXPECT_FALSE(next.InteractableSelf()) << "the last value";
    // Two presses go from 2 through 1 to 0. The first works only if the scroller still accepts
    // moves to the left at its right end.
    prev.Press();
    prev.Press();
    EXPECT_EQ(scroller.CurrentIndex(), 0);
    // The scroller stops at its ends rather than wrapping round, and turns off the arrow that has
    // nowhere left to go.
    EXPECT_FALSE(prev.InteractableSelf());

    // Leaving the title is all that is done here; the screen must hide by itself because the new
    // state is not in gameStatesToShowIn.
    States().GetState<GameStates::TitleState>().ProceedToNextState();
    // Hiding takes frames as well, so the end of the transition is waited for before the check.
    StepUntil([&screen] { return screen.GetVisibilityState() == VisibilityState::NotVisible; }, 120);
    EXPECT_EQ(screen.GetVisibilityState(), VisibilityState::NotVisible) << "it leaves with the title";
}

} // namespace
