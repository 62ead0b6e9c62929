#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reflect/FieldError.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::GameObject;

// Show over 0.25 s (16 frames), hide over 0.125 s (8 frames), a pulse on layer 1 fired by a
// trigger, and a float-driven tint.
const char* const PanelController = R"({
  "type": "Engine.AnimatorController",
  "parameters": [ { "name": "isVisible", "type": "Bool" }, { "name": "Pulse", "type": "Trigger" },
                  { "name": "warmth", "type": "Float" } ],
  "clips": [
    { "name": "Hidden", "length": 0.015625, "curves": [ { "property": "alpha", "keys": [[0, 0]] } ] },
    { "name": "Show", "length": 0.25, "curves": [
        { "property": "alpha", "keys": [[0, 0, 0, 4], [0.25, 1, 4, 0]] },
        { "property": "position.y", "keys": [[0, -32, 0, 128], [0.25, 0, 128, 0]] } ] },
    { "name": "Hide", "length": 0.125, "curves": [ { "property": "alpha", "keys": [[0, 1, -8, -8], [0.125, 0, -8, -8]] } ] },
    { "name": "Pulse", "length": 0.5, "curves": [ { "path": "Icon", "property": "scale.x", "keys": [[0, 1], [0.25, 2], [0.5, 1]] } ] },
    { "name": "Rest", "length": 1, "loop": true, "curves": [ { "path": "Icon", "property": "scale.x", "keys": [[0, 1]] } ] },
    { "name": "Warm", "length": 1, "curves": [ { "path": "Icon", "property": "color.g", "keys": [[0, 0.5]] } ] }
  ],
  "layers": [
    { "name": "Base", "defaultState": "Hidden",
      "states": [ { "name": "Hidden", "clip": "Hidden" }, { "name": "Show", "clip": "Show" }, { "name": "Hide", "clip": "Hide" } ],
      "transitions": [
        { "from": "Hidden", "to": "Show", "conditions": [ { "parameter": "isVisible", "mode": "If" } ] },
        { "from": "Show", "to": "Hide", "conditions": [ { "parameter": "isVisible", "mode": "IfNot" } ] },
        { "from": "Hide", "to": "Show", "conditions": [ { "parameter": "isVisible", "mode": "If" } ] } ] },
    { "name": "Pulse", "weight": 1,
      "states": [ { "name": "Rest", "clip": "Rest" }, { "name": "Pulse", "clip": "Pulse" } ],
      "transitions": [
        { "from": "Any", "to": "Pulse", "conditions": [ { "parameter": "Pulse", "mode": "If" } ] },
        { "from": "Pulse", "to": "Rest", "exitTime": 1 } ] },
    { "name": "Tint", "weight": 0.5,
      "states": [ { "name": "Cool" }, { "name": "Warm", "clip": "Warm" } ],
      "transitions": [
        { "from": "Cool", "to": "Warm", "duration": 0.25, "conditions": [ { "parameter": "warmth", "mode": "Greater", "threshold": 0.5 } ] } ] }
  ]
})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
        : controller(ReadController(PanelController)),
          panel(GameObject::CreateUI("Panel")),
          icon(GameObject::CreateUI("Icon", panel.GetTransform())),
          group(panel.AddComponent<Engine::CanvasGroup>()),
          image(icon.AddComponent<Engine::Image>()),
          animator(panel.AddComponent<Animator>()) {
        animator.SetController(controller.get());
    }

    float NormalizedTime(int layer = 0) const { return animator.GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    std::string StateName(int layer = 0) const { return std::string(animator.GetCurrentAnimatorStateInfo(layer).name); }
    float PanelY() const { return static_cast<Engine::RectTransform&>(panel.GetTransform()).AnchoredPosition().y; }

    std::unique_ptr<AnimatorController> controller;
    GameObject& panel;
    GameObject& icon;
    Engine::CanvasGroup& group;
    Engine::Image& image;
    Animator& animator;
};

TEST_F(AnimatorTest, AStateReachesNormalisedTimeOneExactlyInTheFrameItsClipEnds) {
    Step();
    EXPECT_EQ(StateName(), "Hidden");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);

    animator.SetBool("isVisible", true);
    Step(); // the frame Show is entered in: its time 0
    EXPECT_EQ(StateName(), "Show");
    EXPECT_FLOAT_EQ(NormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(PanelY(), -32.0f);

    Step(15);
    EXPECT_LT(NormalizedTime(), 1.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(NormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);

    Step(4); // a clip that does not loop holds its end while the time goes on
    EXPECT_GT(NormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    group.SetAlpha(0.25f); // set elsewhere while the pose stands still: the pose is written again
    Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(AnimatorTest, TurningTheBoolBackMidwayReversesIntoTheOtherStateFromItsStart) {
    animator.SetBool("isVisible", true);
    Step(9); // Show entered, then 8 frames: halfway
    ASSERT_FLOAT_EQ(NormalizedTime(), 0.5f);

    animator.SetBool("isVisible", false);
    Step();
    EXPECT_EQ(StateName(), "Hide");
    EXPECT_FLOAT_EQ(NormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    Step(7);
    EXPECT_LT(NormalizedTime(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(NormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);

    animator.SetBool("isVisible", true); // and back again, from the end of Hide
    Step();
    EXPECT_EQ(StateName(), "Show");
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
    Step();
    EXPECT_EQ(StateName(1), "Rest");
    animator.SetTrigger("Pulse");
    Step();
    EXPECT_EQ(StateName(1), "Pulse");
    EXPECT_FALSE(animator.GetBool("Pulse")); // not a bool: read as false, with a warning
    Step(16);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 2.0f);
    Step(16); // the exit time brings it back to rest, and the trigger does not fire again
    EXPECT_EQ(StateName(1), "Rest");
    Step(4);
    EXPECT_EQ(StateName(1), "Rest");
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(AnimatorTest, ATransitionBlendsOverItsDurationAndALayerOverridesByItsWeight) {
    image.SetColor({1, 1, 1, 1});
    animator.Rebind(); // the green the tint layer leaves: 1
    Step();
    EXPECT_FLOAT_EQ(image.GetColor().g, 1.0f);

    animator.SetFloat("warmth", 0.4f);
    Step();
    EXPECT_EQ(StateName(2), "Cool");
    animator.SetFloat("warmth", 0.9f);
    Step(); // entered Warm: blend 0
    EXPECT_TRUE(animator.IsInTransition(2));
    Step(8); // half of 0.25 s: state value 0.75, at layer weight 0.5 over 1
    EXPECT_NEAR(image.GetColor().g, 0.875f, 1e-5f);
    Step(8);
    EXPECT_FALSE(animator.IsInTransition(2));
    EXPECT_NEAR(image.GetColor().g, 0.75f, 1e-5f);

    animator.SetLayerWeight(2, 1.0f);
    Step();
    EXPECT_NEAR(image.GetColor().g, 0.5f, 1e-5f);
    animator.SetLayerWeight(0, 0.0f); // the first layer always counts in full
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
    animator.SetBool("isVisible", true); // else Show would move on to Hide
    animator.Play("Show", 0, 1.0f);
    EXPECT_EQ(StateName(), "Show");
    EXPECT_FLOAT_EQ(NormalizedTime(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(NormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    animator.Play("Pulse", -1, 0.5f); // found on layer 1
    EXPECT_EQ(StateName(1), "Pulse");
    Step();
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 2.0f);

    animator.Play("NoSuchState");
    animator.Play("Pulse", 0); // not on layer 0
    EXPECT_EQ(StateName(), "Show");
}

TEST_F(AnimatorTest, ParametersAreReachedByNameOrIdAndUnknownOnesAreIgnored) {
    const int id = Animator::StringToHash("isVisible");
    animator.SetBool(id, true);
    EXPECT_TRUE(animator.GetBool("isVisible"));
    animator.SetBool("isvisible", false); // names are exact
    EXPECT_TRUE(animator.GetBool(id));
    animator.SetFloat("isVisible", 0.0f); // of another type
    EXPECT_TRUE(animator.GetBool(id));
    EXPECT_FLOAT_EQ(animator.GetFloat("missing"), 0.0f);
    EXPECT_EQ(animator.GetLayerIndex("Tint"), 2);
    EXPECT_EQ(animator.GetLayerIndex("Nope"), -1);
    EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(3), Engine::ArgumentError);
}

TEST_F(AnimatorTest, ADisabledAnimatorFreezesAndTheUnscaledModeIgnoresTheTimeScale) {
    animator.SetBool("isVisible", true);
    Step(5);
    const float frozen = NormalizedTime();
    animator.SetEnabled(false);
    Step(5);
    EXPECT_FLOAT_EQ(NormalizedTime(), frozen);
    animator.SetEnabled(true);

    Engine::Time::SetTimeScale(0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(NormalizedTime(), frozen);
    animator.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    Step(2);
    EXPECT_FLOAT_EQ(NormalizedTime(), frozen + 2 * Frame / 0.25f);
}

TEST(AnimatorControllerTest, FaultyControllersAreRefusedNamingTheFault) {
    struct Case {
        const char* name;
        std::string layers;
        const char* problem;
    };
    const std::string parameters = R"("parameters": [ { "name": "on", "type": "Bool" }, { "name": "level", "type": "Float" } ],
        "clips": [ { "name": "A", "length": 1 } ],)";
    const std::vector<Case> cases = {
        {"unknown target state", R"([ { "name": "L", "states": [ { "name": "S" } ], "transitions": [ { "from": "S", "to": "T" } ] } ])", "no state \"T\""},
        {"unknown source state", R"([ { "name": "L", "states": [ { "name": "S" } ], "transitions": [ { "from": "R", "to": "S" } ] } ])", "no state \"R\""},
        {"unknown clip", R"([ { "name": "L", "states": [ { "name": "S", "clip": "B" } ] } ])", "no clip \"B\""},
        {"unknown parameter", R"([ { "name": "L", "states": [ { "name": "S" } ], "transitions": [ { "from": "Any", "to": "S", "conditions": [ { "parameter": "off" } ] } ] } ])", "no parameter \"off\""},
        {"bool compared as float", R"([ { "name": "L", "states": [ { "name": "S" } ], "transitions": [ { "from": "Any", "to": "S", "conditions": [ { "parameter": "on", "mode": "Greater" } ] } ] } ])", "does not suit its type"},
        {"unknown mode", R"([ { "name": "L", "states": [ { "name": "S" } ], "transitions": [ { "from": "Any", "to": "S", "conditions": [ { "parameter": "level", "mode": "Above" } ] } ] } ])", "\"Above\" is none of"},
        {"no states", R"([ { "name": "L", "states": [] } ])", "has no states"},
        {"no layers", R"([])", "has no layers"},
        {"twice the same state", R"([ { "name": "L", "states": [ { "name": "S" }, { "name": "S" } ] } ])", "declared twice"},
        {"unknown default state", R"([ { "name": "L", "defaultState": "X", "states": [ { "name": "S" } ] } ])", "no default state"},
    };
    Engine::Runtime runtime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = R"({ "type": "Engine.AnimatorController", )" + parameters + R"( "layers": )" + c.layers + "}";
        try {
            ReadController(json);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::FieldError& error) {
            EXPECT_NE(std::string(error.what()).find("Controller.json"), std::string::npos) << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
    const std::string badKey = R"({ "type": "Engine.AnimatorController", "clips": [ { "name": "A", "curves": [ { "property": "alpha", "keys": [[0]] } ] } ],
        "layers": [ { "name": "L", "states": [ { "name": "S", "clip": "A" } ] } ] })";
    EXPECT_THROW(ReadController(badKey), Engine::FieldError);
    const std::string noLength = R"({ "type": "Engine.AnimatorController", "clips": [ { "name": "A", "length": 0 } ],
        "layers": [ { "name": "L", "states": [ { "name": "S", "clip": "A" } ] } ] })";
    EXPECT_THROW(ReadController(noLength), Engine::FieldError);
}

} // namespace
} // namespace EngineTests
