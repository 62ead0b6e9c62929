#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/internal/ChannelMixer.h"
#include "engine/core/Exceptions.h"

namespace {

using Engine::Detail::ChannelMixer;
using Samples = std::vector<std::int16_t>;

Samples Mixed(ChannelMixer& mixer, std::size_t count) {
    Samples out(count, 999);
    mixer.Mix(out);
    return out;
}

// What each channel plays, mixed: once and then silence, round again when looping, at its
// volume, added together and clamped, held while paused, stopped at the end of the pass under
// way when looping is switched off, and stopped at once.
TEST(ChannelMixerTest, ChannelsPlayTheirSamplesAddedTogether) {
    const Samples ramp{100, 200, 300, 400};
    const Samples loud{30000, -30000};
    struct Case {
        const char* name;
        std::function<void(ChannelMixer&)> act;
        Samples first;  // the first six samples mixed
        Samples second; // the next six
    };
    const std::vector<Case> cases = {
        {"once", [&](ChannelMixer& m) { m.Play(ramp, false); }, {100, 200, 300, 400, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"looping", [&](ChannelMixer& m) { m.Play(ramp, true); }, {100, 200, 300, 400, 100, 200}, {300, 400, 100, 200, 300, 400}},
        {"at half volume", [&](ChannelMixer& m) { m.SetVolume(m.Play(ramp, false), ChannelMixer::MaxVolume / 2); },
         {50, 100, 150, 200, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"two together, clamped", [&](ChannelMixer& m) { m.Play(loud, true); m.Play(loud, false); },
         {32767, -32768, 30000, -30000, 30000, -30000}, {30000, -30000, 30000, -30000, 30000, -30000}},
        {"paused, then resumed",
         [&](ChannelMixer& m) {
             const int channel = m.Play(ramp, false);
             m.SetPaused(channel, true);
             Samples held(6);
             m.Mix(held);
             EXPECT_EQ(held, Samples(6, 0));
             EXPECT_TRUE(m.IsPlaying(channel));
             m.SetPaused(channel, false);
         },
         {100, 200, 300, 400, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"looping switched off mid-pass",
         [&](ChannelMixer& m) {
             const int channel = m.Play(ramp, true);
             Samples part(2);
             m.Mix(part);
             m.SetLoop(channel, false);
         },
         {300, 400, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"stopped", [&](ChannelMixer& m) { m.Stop(m.Play(ramp, true)); }, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"started over", [&](ChannelMixer& m) {
             const int channel = m.Play(loud, true);
             m.PlayOn(channel, ramp, false);
         }, {100, 200, 300, 400, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelMixer mixer(4);
        c.act(mixer);
        EXPECT_EQ(Mixed(mixer, 6), c.first);
        EXPECT_EQ(Mixed(mixer, 6), c.second);
    }
}

// A sound goes to the first idle channel; with every channel playing it is refused. A channel
// that played out is idle again; no channel outside the mixer can be named.
TEST(ChannelMixerTest, ASoundTakesTheFirstIdleChannel) {
    const Samples tone{1, 2};
    ChannelMixer mixer(2);
    EXPECT_EQ(mixer.Play(tone, true), 0);
    EXPECT_EQ(mixer.Play(tone, false), 1);
    EXPECT_EQ(mixer.Play(tone, false), -1);
    Mixed(mixer, 2);
    EXPECT_TRUE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(mixer.Play(tone, false), 1);
    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(mixer.Play(Samples{}, true), 0);
    EXPECT_FALSE(mixer.IsPlaying(0)) << "nothing to play";
    EXPECT_THROW(mixer.IsPlaying(2), Engine::ArgumentError);
    EXPECT_THROW(mixer.SetVolume(-1, 1), Engine::ArgumentError);
}

} // namespace
