/*
 * Checks that the pacer's period is the reciprocal of its target rate, 1/60 second by default, and
 * zero for targets of zero or less.
 */
#include "engine/render/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacerTest, ThePeriodFollowsTheTargetAndZeroLeavesFramesUnpaced) {
    struct Case {
        int framesPerSecond;
        double periodSeconds;
    };
    Engine::FramePacer pacer;
    EXPECT_NEAR(pacer.Period().count(), 1.0 / 60.0, 1e-9);
    // One pacer takes the targets in turn, so the last row shows pacing resuming after zero.
    for (const Case c : {Case{30, 1.0 / 30.0}, Case{120, 1.0 / 120.0}, Case{0, 0.0}, Case{-5, 0.0}, Case{60, 1.0 / 60.0}}) {
        pacer.SetFramesPerSecond(c.framesPerSecond);
        EXPECT_NEAR(pacer.Period().count(), c.periodSeconds, 1e-9) << c.framesPerSecond;
    }
}

} // namespace
