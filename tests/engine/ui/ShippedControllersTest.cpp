// The animator controllers the screens use, as shipped in the content, driven the way the
// screens and widgets drive them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "tests/engine/EngineTestFixture.h"

namespace EngineTests {
namespace {

using Engine::Animator;
using Engine::GameObject;

// Runs one shipped controller at a time on a stand-alone object. Load builds the object and sets
// `controller` and `root`; the tests then set parameters or play states, step frames, and read the
// results from the canvas group, the transforms and the children's images.
class ShippedControllersTest : public EngineTest {
protected:
    // An object with a canvas group and an image, children with images named as the controllers
    // expect, and an animator running the shipped controller `name`.
    Animator& Load(const std::string& name) {
        // Read from the content folder itself, so "Screen" stands for
        // Resources/Animators/Screen.json.
        const auto file = std::filesystem::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Animators" / (name + ".json");
        std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(file);
        // Replaces and frees the controller of an earlier Load, to which that animator was given a
        // plain pointer. Tests that load in a loop therefore destroy the old root and step a frame
        // before loading again.
        controller.reset(dynamic_cast<Engine::AnimatorController*>(asset.release()));
        // An exception instead of an ASSERT, because GoogleTest's fatal assertions need a function
        // that returns void and this one returns a reference.
        if (!controller) {
            throw std::runtime_error(name + " is no animator controller");
        }
        root = &GameObject::CreateUI(name);
        root->AddComponent<Engine::CanvasGroup>();
        // The images start at alpha 0, so opacity read from them later was put there by the
        // controller.
        for (const char* child : {"FirstLabel", "SecondLabel", "Shade", "Tint", "Panel"}) {
            GameObject::CreateUI(child, root->GetTransform()).AddComponent<Engine::Image>().SetColor({1, 1, 1, 0});
        }
        Animator& animator = root->AddComponent<Animator>();
        animator.SetController(controller.get());
        return animator;
    }

    // Steps until the current state of `layer` has played to its end; the frames it took.
    int PlayOut(const Animator& animator, int layer = 0) {
        // Steps before looking, so that a parameter set just before the call can take effect;
        // otherwise a previous state that had already ended would count as finished at once. It
        // gives up after 199 frames.
        for (int frames = 1; frames < 200; ++frames) {
            Step();
            if (animator.GetCurrentAnimatorStateInfo(layer).normalizedTime >= 1.0f) {
                return frames;
            }
        }
        // No state ended in time. The value fails the checks on frame counts, being neither above
        // 4 nor equal to 16.
        return -1;
    }

    float Alpha() const { return root->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    // `name` has to be one of the children that Load makes, as the result of the search is
    // dereferenced straight away.
    Engine::Transform& Child(const char* name) const { return *root->GetTransform().Find(name); }
    Engine::Color ChildColor(const char* name) const { return Child(name).GetGameObject().GetComponent<Engine::Image>()->GetColor(); }

    // Owns what the animator merely points to, so it must stay in place for as long as that
    // animator is stepped.
    std::unique_ptr<Engine::AnimatorController> controller;
    GameObject* root = nullptr;
};

TEST_F(ShippedControllersTest, ScreensShowAndHideOnIsVisibleEachEndingAtNormalisedTimeOne) {
    for (const char* name : {"Screen", "Panel", "Visibility", "AnswerButton"}) {
        SCOPED_TRACE(name);
        Animator& animator = Load(name);
        Step();
        // Hidden before any parameter has been set: the controller starts out with the screen
        // invisible.
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        animator.SetBool("isVisible", true);
        const int showFrames = PlayOut(animator);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
        // The show must take visible time and not jump to its end. This also catches the -1 of a
        // show that never finishes.
        EXPECT_GT(showFrames, 4);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        EXPECT_EQ(root->GetTransform().LocalScale(), Engine::Vector3::One());

        animator.SetBool("isVisible", false);
        PlayOut(animator);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);

        animator.SetBool("isVisible", true); // a reversal halfway into the show
        // Half of the length measured above: a show of 20 frames would be interrupted after 10.
        Step(showFrames / 2);
        animator.SetBool("isVisible", false);
        Step();
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
        // A single frame after the reversal Hide is already current and at its very start, so the
        // change doesn't wait for Show to end.
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        EXPECT_TRUE(errors.empty());
        Engine::Object::Destroy(root);
        // Lets the destruction go through before the next Load frees this controller.
        Step();
    }
}

TEST_F(ShippedControllersTest, ButtonsGrowWhileHighlighted) {
    for (const char* name : {"Button", "AnswerButton", "Scroller"}) {
        SCOPED_TRACE(name);
        Animator& animator = Load(name);
        // Looked up by name, so the layer may have a different index in each controller. A
        // negative index means there is no such layer, and the test stops before using it.
        const int layer = animator.GetLayerIndex("Highlight");
        ASSERT_GE(layer, 0);
        animator.SetBool("Highlighted", true);
        PlayOut(animator, layer);
        EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.04f, 1e-5f);
        animator.SetBool("Highlighted", false);
        // The layer has to play back down as well; the scale must return to 1 and not stay
        // enlarged.
        PlayOut(animator, layer);
        EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.0f, 1e-5f);
        Engine::Object::Destroy(root);
        Step();
    }
}

TEST_F(ShippedControllersTest, TheScrollersFourSlidesOnLayerTwoLeaveTheLabelOfTheNewIndexInPlace) {
    Animator& animator = Load("Scroller");
    struct Case {
        const char* state;
        const char* shown;
        const char* gone;
        float goneX;
    };
    // Left slides leave the outgoing label at +360 and right slides at -360, while the digit
    // decides which of the two labels stays.
    const Case cases[] = {
        {"ScrollLeft0", "SecondLabel", "FirstLabel", 360},
        {"ScrollLeft1", "FirstLabel", "SecondLabel", 360},
        {"ScrollRight0", "SecondLabel", "FirstLabel", -360},
        {"ScrollRight1", "FirstLabel", "SecondLabel", -360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        animator.Play(c.state, 2, 0.0f); // from the start: the new label still away
        Step();
        EXPECT_NEAR(ChildColor(c.shown).a, 0.0f, 1e-5f);
        // The step above showed the slide at its start, with the new label still transparent, so
        // these 16 frames are the length of the whole slide.
        EXPECT_EQ(PlayOut(animator, 2), 16);
        EXPECT_NEAR(static_cast<Engine::RectTransform&>(Child(c.shown)).AnchoredPosition().x, 0, 1e-3f);
        EXPECT_NEAR(ChildColor(c.shown).a, 1.0f, 1e-5f);
        EXPECT_NEAR(static_cast<Engine::RectTransform&>(Child(c.gone)).AnchoredPosition().x, c.goneX, 1e-3f);
        EXPECT_NEAR(ChildColor(c.gone).a, 0.0f, 1e-5f);

        animator.Play(c.state, 2, 1.0f); // at its end: in place at once
        Step();
        EXPECT_NEAR(ChildColor(c.shown).a, 1.0f, 1e-5f);
    }
}

TEST_F(ShippedControllersTest, ARevealRowJumpsToTheEndOfAnimateOutAndComesInOnIsVisible) {
    Animator& animator = Load("RevealRow");
    // Made opaque first, so that the 0 read below has to come from AnimateOut.
    root->GetComponent<Engine::CanvasGroup>()->SetAlpha(1);
    animator.SetBool("isVisible", false);
    // A normalised time of 1 puts the row at the end of the state without playing it, so a single
    // frame is enough to hide it.
    animator.Play("AnimateOut", 0, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    animator.SetBool("isVisible", true);
    PlayOut(animator);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("AnimateIn"));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// The backgrounds and the prompt's glow take the tint of the moment; the prompt's panel lifts
// while the question has the focus; the backgrounds darken.
TEST_F(ShippedControllersTest, BackgroundsDarkenAndTakeTheTintOfTheMoment) {
    struct Case {
        const char* parameter;
        Engine::Color tint;
    };
    // The cases run on one animator without a reset, so each tint also has to replace the one
    // before. The row without a parameter comes last and checks that the tint clears again.
    const Case cases[] = {
        {"isQuestionFocus", {0, 0, 0, 0.25f}},
        {"IsCorrectAnswer", {0.239f, 0.863f, 0.518f, 0.18f}},
        {"IsWrongAnswer", {1, 0.353f, 0.31f, 0.18f}},
        {nullptr, {0, 0, 0, 0}},
    };
    for (const char* controllerName : {"Background", "Prompt"}) {
        SCOPED_TRACE(controllerName);
        Animator& animator = Load(controllerName);
        const bool prompt = std::string(controllerName) == "Prompt";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.parameter ? c.parameter : "none");
            for (const char* name : {"isQuestionFocus", "IsCorrectAnswer", "IsWrongAnswer"}) {
                // Sets all three flags each time, leaving at most one true. The null check comes
                // first because a std::string can't be made from null, and the string is needed to
                // compare text and not pointers.
                animator.SetBool(name, c.parameter && std::string(name) == c.parameter);
            }
            // Long enough for the change from the previous tint to finish, as the final values are
            // compared.
            Step(32);
            const Engine::Color tint = ChildColor("Tint");
            EXPECT_NEAR(tint.r, c.tint.r, 1e-4f);
            EXPECT_NEAR(tint.g, c.tint.g, 1e-4f);
            EXPECT_NEAR(tint.a, c.tint.a, 1e-4f);
            if (prompt) {
                // The panel grows for the question focus alone; under the two answer tints it must
                // be back at 1.
                const bool focus = c.parameter && std::string(c.parameter) == "isQuestionFocus";
                EXPECT_NEAR(Child("Panel").LocalScale().x, focus ? 1.03f : 1.0f, 1e-4f);
            }
        }
        // The darkening is checked for the background alone, and in both directions, so that the
        // shade is seen to clear too.
        if (!prompt) {
            animator.SetBool("isDark", true);
            Step(40);
            EXPECT_NEAR(ChildColor("Shade").a, 0.4f, 1e-4f);
            animator.SetBool("isDark", false);
            Step(40);
            EXPECT_NEAR(ChildColor("Shade").a, 0.0f, 1e-4f);
        }
        EXPECT_TRUE(errors.empty());
        Engine::Object::Destroy(root);
        Step();
    }
}

} // namespace
} // namespace EngineTests
