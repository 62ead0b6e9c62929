/*
 * Checks the helpers that copy animation curves, flip them and look up a clip's length. The curve
 * tests compare whole key lists and wrap modes, then make sure the source was left alone. The clip
 * test runs one animator first without a controller and then with one, to cover the fallback
 * length.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "framework/util/AnimatorExtensions.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;
using Korvo::AnimatorExtensions;

// Values on both sides of the range 0 to 1, unequal tangents and two different wrap modes, so that
// a field that is lost, swapped or not clamped shows up.
AnimationCurve SampleCurve() {
    AnimationCurve curve({Keyframe(0, 0.2f, 0, 1), Keyframe(1, 1.5f, -2, 3), Keyframe(2, -0.5f, 4, 0)});
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::Loop;
    return curve;
}

TEST(AnimatorExtensionsTest, CopyAnimationCurveTakesKeysAndWrapModes) {
    const AnimationCurve source = SampleCurve();
    // Starts with a key of its own, which the copy must replace and not add to.
    AnimationCurve destination({Keyframe(5, 5)});
    AnimatorExtensions::CopyAnimationCurve(source, destination);
    EXPECT_EQ(destination.Keys(), source.Keys());
    EXPECT_EQ(destination.preWrapMode, WrapMode::PingPong);
    EXPECT_EQ(destination.postWrapMode, WrapMode::Loop);
    // Past the last key at time 2, so the result depends on the copied wrap mode as well as on the
    // keys.
    EXPECT_FLOAT_EQ(destination.Evaluate(2.5f), source.Evaluate(2.5f));

    // Changing the copy must not reach the source, which keeps its three keys.
    destination.RemoveKey(0);
    EXPECT_EQ(source.Length(), 3);
}

TEST(AnimatorExtensionsTest, FlippedCopyInvertsValuesIntoTheOpenUnitRangeAndNegatesTangents) {
    const AnimationCurve source = SampleCurve();
    const AnimationCurve flipped = AnimatorExtensions::CopyAndFlipAnimationCurve(source);
    // Each value becomes one minus itself, held between 0.001 and 0.999: 0.2 gives 0.8, 1.5 would
    // give -0.5 and is raised to 0.001, and -0.5 would give 1.5 and is lowered to 0.999. The
    // tangents change sign even where the value was held.
    EXPECT_THAT(flipped.Keys(), testing::ElementsAre(Keyframe(0, 0.8f, 0, -1), Keyframe(1, 0.001f, 2, -3),
                                                     Keyframe(2, 0.999f, -4, 0)));
    EXPECT_EQ(flipped.preWrapMode, WrapMode::PingPong);
    EXPECT_EQ(flipped.postWrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(source.Keys()[0].value, 0.2f);
}

TEST(AnimatorExtensionsTest, FlippedLinearRampRunsTheOtherWay) {
    const AnimationCurve flipped = AnimatorExtensions::CopyAndFlipAnimationCurve(AnimationCurve::Linear(0, 0.25f, 1, 0.75f));
    EXPECT_FLOAT_EQ(flipped.Evaluate(0.0f), 0.75f);
    EXPECT_FLOAT_EQ(flipped.Evaluate(0.5f), 0.5f);
    // The flipped ramp falls from 0.75 to 0.25, so at 0.75 it is 0.75 - 0.5 * 0.75 = 0.375.
    EXPECT_FLOAT_EQ(flipped.Evaluate(0.75f), 0.375f);
}

TEST(AnimatorExtensionsTest, GetAnimationClipLengthReadsTheFirstClipOfThatExactNameOrGivesOne) {
    Engine::Runtime runtime;
    Engine::SceneManager::CreateScene("Test");
    Engine::AnimatorController controller;
    // "Show" and "show" differ only in case and have different lengths, so a lookup that ignored
    // case would be noticed.
    controller.clips = {{"Show", 0.3f, false, {}}, {"Hide", 0.25f, false, {}}, {"show", 2.0f, false, {}}};
    controller.layers = {{"Base", 1, "", {{"Show", "Show", 1, -1}}, {}, {}, 0}};
    controller.Link();
    auto& animator = Engine::GameObject::Create("Panel").AddComponent<Engine::Animator>();
    // The fallback of 1 matches none of the clip lengths above, so it cannot be mistaken for a
    // clip that was found. A name with no clip gives the same value below.
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Show"), 1.0f); // no controller yet
    animator.SetController(&controller);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Show"), 0.3f);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Hide"), 0.25f);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "show"), 2.0f);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Missing"), 1.0f);
}

} // namespace
