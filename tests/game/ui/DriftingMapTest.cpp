// The backdrop map's drift moves in whole steps, so that the frames between two steps are the
// same and are not drawn again.

#include <gtest/gtest.h>

#include "game/ui/DriftingMap.h"

namespace {

TEST(DriftingMapTest, TheOffsetMovesInWholeStepsToTheStartSide) {
    struct Case {
        float phase;
        float width;
        float step;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 1280, 1, 0},
        {0.5f, 1280, 1, -640},
        // Between two steps the offset stands still.
        {0.1f / 1280, 1280, 1, 0},
        {0.9f / 1280, 1280, 1, 0},
        {1.0f / 1280, 1280, 1, -1},
        // Steps of 2.5 units (a canvas scaled down): 3.9 units of drift show as 2.5.
        {3.9f / 1280, 1280, 2.5f, -2.5f},
        // Just before the loop closes the offset stays short of a whole width.
        {0.99999f, 1280, 1, -1279},
        // Without a step the drift is continuous.
        {0.25f / 1280, 1280, 0, -0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Zemlo::UI::DriftingMap::SnappedOffset(c.phase, c.width, c.step), c.expected) << c.phase << " " << c.step;
    }
}

} // namespace
