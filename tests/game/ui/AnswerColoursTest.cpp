// The answer colours under the common colour-vision deficiencies: the right and the wrong fill
// must stay clearly different colours, and their white marks and labels readable, for people
// with protanopia, deuteranopia and tritanopia as for everyone else.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ui/Palette.h"
#include "tools/colourvision/ColourVision.h"

namespace {

using ColourVision::Deficiency;
using ColourVision::Rgb;

// CIEDE2000 units: about 1 is the least difference seen with two patches side by side, and up to
// about 10 a difference is seen at a glance only when the two are compared. The right and the
// wrong answer are told apart without comparing (the player looks at one of them), so they must
// be clearly different colours: 15 or more.
constexpr double DistinctColours = 15;

Rgb Of(Engine::Color colour) { return {colour.r, colour.g, colour.b}; }

double Luminance(Rgb colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The WCAG contrast ratio.
double Contrast(Rgb first, Rgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Difference(Rgb first, Rgb second) { return ColourVision::Ciede2000(ColourVision::ToLab(first), ColourVision::ToLab(second)); }

// Pairs from Sharma, Wu and Dalal's test data for the formula.
TEST(ColourVisionTest, Ciede2000MatchesThePublishedTestPairs) {
    const struct {
        ColourVision::Lab first;
        ColourVision::Lab second;
        double difference;
    } cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},          {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},          {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},                        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ColourVision::Ciede2000(c.first, c.second), c.difference, 1e-4);
        EXPECT_NEAR(ColourVision::Ciede2000(c.second, c.first), c.difference, 1e-4);
    }
}

// Greys look the same to everyone; each deficiency confuses colours along its own axis: a red and
// a green of equal lightness for the red-green ones, a blue and a green for tritanopia.
TEST(ColourVisionTest, EachSimulationKeepsGreysAndConfusesItsOwnColours) {
    for (const Deficiency deficiency : ColourVision::AllDeficiencies) {
        SCOPED_TRACE(std::string(ColourVision::Name(deficiency)));
        for (const unsigned grey : {0x000000u, 0x777777u, 0xFFFFFFu}) {
            EXPECT_LT(Difference(ColourVision::Simulate(ColourVision::FromHex(grey), deficiency), ColourVision::FromHex(grey)), 1.0);
        }
    }
    const auto seenApart = [](unsigned first, unsigned second, Deficiency deficiency) {
        return Difference(ColourVision::Simulate(ColourVision::FromHex(first), deficiency),
                          ColourVision::Simulate(ColourVision::FromHex(second), deficiency));
    };
    // An earlier pair of answer fills, far apart in normal vision and nearly one colour with deuteranopia.
    EXPECT_GT(Difference(ColourVision::FromHex(0x1C8247), ColourVision::FromHex(0xB7352B)), 50);
    EXPECT_LT(seenApart(0x1C8247, 0xB7352B, Deficiency::Deuteranopia), 10);
    EXPECT_GT(seenApart(0x1C8247, 0xB7352B, Deficiency::Tritanopia), 50);
    EXPECT_LT(seenApart(0x3A7BD5, 0x52A58C, Deficiency::Tritanopia), seenApart(0x3A7BD5, 0x52A58C, Deficiency::Deuteranopia));
}

// The right and the wrong fill stay clearly different colours in normal vision and in each
// simulation, and the white tick, cross and label keep a text contrast (4.5 : 1) on both.
TEST(ColourVisionTest, TheRightAndWrongAnswerFillsStayDistinctForEveryColourVision) {
    const Rgb right = Of(Zemlo::UI::Palette::RightFill);
    const Rgb wrong = Of(Zemlo::UI::Palette::WrongFill);
    const Rgb white = Of(Zemlo::UI::Palette::TextPrimary);
    EXPECT_GE(Difference(right, wrong), DistinctColours);
    EXPECT_GE(Contrast(white, right), 4.5);
    EXPECT_GE(Contrast(white, wrong), 4.5);
    for (const Deficiency deficiency : ColourVision::AllDeficiencies) {
        SCOPED_TRACE(std::string(ColourVision::Name(deficiency)));
        const Rgb seenRight = ColourVision::Simulate(right, deficiency);
        const Rgb seenWrong = ColourVision::Simulate(wrong, deficiency);
        EXPECT_GE(Difference(seenRight, seenWrong), DistinctColours);
        EXPECT_GE(Contrast(white, seenRight), 4.5);
        EXPECT_GE(Contrast(white, seenWrong), 4.5);
    }
}

} // namespace
