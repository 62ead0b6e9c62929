#include <gtest/gtest.h>

#include "game/ui/FocusRing.h"

namespace {

// The ring fades in over 0.1 s, then breathes between 0.75 and full opacity every 1.2 s, and
// comes to rest at full opacity after six seconds.
TEST(FocusRingTest, TheRingFadesInBreathesAndComesToRest) {
    using Zemlo::UI::FocusRing;
    struct Case {
        float seconds;
        float opacity;
    };
    const Case cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f},  {0.05f, 0.498f}, {0.1f, 0.983f}, {0.3f, 0.875f},
        {0.6f, 0.75f}, {1.2f, 1.0f},  {1.8f, 0.75f},          {5.4f, 0.75f},  {6.0f, 1.0f}, {60.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FocusRing::Opacity(c.seconds), c.opacity, 0.002f) << c.seconds;
    }
    for (float t = FocusRing::FadeInSeconds; t < FocusRing::RestAfterSeconds; t += 0.01f) {
        ASSERT_GE(FocusRing::Opacity(t), 0.75f - 1e-4f) << t;
        ASSERT_LE(FocusRing::Opacity(t), 1.0f) << t;
    }
}

} // namespace
