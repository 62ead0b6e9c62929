#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/ZemloScreen.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;
using Zemlo::UI::ZemloScreen;

namespace {

using Strings = std::vector<std::string>;

std::unique_ptr<Korvo::Audio::SFXConfig> Sound(const std::string& clip) {
    auto sound = std::make_unique<Korvo::Audio::SFXConfig>();
    sound->clips.push_back(AudioTests::Tone(clip, 0.2f));
    return sound;
}

// A game screen that also handles visibility itself, as every game screen does: base first.
class HandlingScreen : public ZemloScreen {
public:
    std::vector<VisibilityState> changes;

protected:
    void OnScreenVisibilityStateDidChange(VisibilityState state) override {
        ZemloScreen::OnScreenVisibilityStateDidChange(state);
        changes.push_back(state);
    }
};

class ZemloScreenTest : public ScreenTestFixture {
protected:
    ZemloScreenTest() : ScreenTestFixture(true) {
        Korvo::Systems::Get<Korvo::Audio::MusicSystem>()->SetMasterVolume(1.0f);
        Korvo::Systems::Get<Korvo::Audio::SFXSystem>()->SetMasterVolume(1.0f);
        music.clip = AudioTests::Tone("Theme", 1.0f);
        music.loop = true;
    }

    HandlingScreen& MakeSoundingScreen() {
        auto& screen = MakeScreen<HandlingScreen>("Menu", {.states = {"Tests.StateA"}});
        screen.music = &music;
        screen.transitionIn = in.get();
        screen.transitionOut = out.get();
        return screen;
    }

    Korvo::Audio::MusicConfig music;
    std::unique_ptr<Korvo::Audio::SFXConfig> in = Sound("In");
    std::unique_ptr<Korvo::Audio::SFXConfig> out = Sound("Out");
};

TEST_F(ZemloScreenTest, AnimatingInStartsTheMusicAtOnceAndTheTransitionInAfterItsDelay) {
    HandlingScreen& screen = MakeSoundingScreen();
    Step();
    EXPECT_EQ(TakeStartedSounds(), Strings{});

    states->ChangeState<StateA>();
    Step();
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingIn);
    EXPECT_EQ(TakeStartedSounds(), Strings{"Theme"});
    EXPECT_EQ(screen.changes, std::vector<VisibilityState>{VisibilityState::AnimatingIn}) << "the subclass still hears it";
    // 0.25 s of game time is 15 frames of 1/60 s; a frame's step may end just short of it.
    Step(14);
    EXPECT_EQ(TakeStartedSounds(), Strings{});
    Step(2);
    EXPECT_EQ(TakeStartedSounds(), Strings{"In"});

    ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    states->ChangeState<StateB>();
    Step();
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
    EXPECT_EQ(TakeStartedSounds(), Strings{"Out"}) << "no delay by default, and the music keeps playing";
    EXPECT_EQ(Korvo::Systems::Get<Korvo::Audio::MusicSystem>()->CurrentMusic(), &music);
}

TEST_F(ZemloScreenTest, LeavingWhileAnimatingInPlaysTheTransitionOutAndAReturnDoesNotRestartTheMusic) {
    HandlingScreen& screen = MakeSoundingScreen();
    screen.TransitionInDelayTime = 0.0f;
    screen.TransitionOutDelayTime = 0.1f;
    states->ChangeState<StateA>();
    Step(3);
    EXPECT_EQ(TakeStartedSounds(), (Strings{"Theme", "In"}));

    states->ChangeState<StateB>();
    Step();
    ASSERT_EQ(screen.GetVisibilityState(), VisibilityState::AnimatingOut);
    EXPECT_EQ(TakeStartedSounds(), Strings{});
    Step(7);
    EXPECT_EQ(TakeStartedSounds(), Strings{"Out"});

    states->ChangeState<StateA>();
    Step(2);
    EXPECT_EQ(TakeStartedSounds(), Strings{"In"}) << "the same track carries on";
}

TEST_F(ZemloScreenTest, AScreenWithoutSoundsIsSilent) {
    auto& screen = MakeScreen<HandlingScreen>("Quiet", {.states = {"Tests.StateA"}});
    states->ChangeState<StateA>();
    ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    states->ChangeState<StateB>();
    ASSERT_NE(FramesUntil(screen, VisibilityState::NotVisible), -1);
    EXPECT_EQ(TakeStartedSounds(), Strings{});
    EXPECT_EQ(Korvo::Systems::Get<Korvo::Audio::MusicSystem>()->CurrentMusic(), nullptr);
}

} // namespace
